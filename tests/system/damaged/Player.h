#pragma once

#include <functional>
#include <random>

#include "support/SampleStage.h"
#include "support/Sights.h"
#include "system/damaged/Subject.h"

namespace damaged {

enum class Outcome {
    PlayedThrough,
    /// It could not be finished, but Next or the way out worked.
    Skipped,
    RefusedAtSetUp,
    ErrorInPlay,
    Notice,
    /// Only the way out worked.
    CannotGoOn,
    /// Not even that.
    DeadEnd,
};

/// A good pupil picks the right answer where it can tell, and reads well; a poor one does neither, and gives up
/// on a list or a paper.
enum class Pupil { Good, Poor };

/// Plays one subject once, in long frames, by tapping what is on stage, and then leaves.
class Player {
public:
    /// It gives up after `patience` seconds on the stepped clock.
    Player(testing_support::SampleStage& stage, Pupil pupil, double patience);

    Outcome play(const Subject& subject);
    double secondsPlayed() const { return secondsPlayed_; }

private:
    using Sights = testing_support::Sights;

    Outcome playItem();
    Outcome playList(const testing_support::Sample& sample);
    Outcome playLoading(const std::vector<std::string>& words);
    Outcome playPaper(bool givesUp);
    Outcome playGame();

    /// False when the library has gone back to the host first, or the patience has run out.
    bool playUntil(const std::function<bool()>& done);
    bool pressNextUntil(const std::function<bool()>& done);
    void playFor(double seconds);
    bool repeatUntil(const std::function<void()>& deed, const std::function<bool()>& done, double seconds);
    void act();
    bool turnPair(const Sights& sights);
    void trace(const std::vector<engine::Vec2>& stroke);
    bool tapOneOf(const std::vector<engine::Rect>& boxes);
    bool chance(unsigned percent) { return dice_() % 100 < percent; }
    Outcome leave(Outcome outcome);

    testing_support::SampleStage& stage_;
    Pupil pupil_;
    double patience_;
    double secondsPlayed_ = 0;
    bool nextIsYellow_ = false;
    bool wentOn_ = false;
    std::minstd_rand dice_;
};

/// Empties the cache of decoded pictures, which the damaged-data test otherwise keeps (see TextureCache.cpp).
void forgetPictures();

}  // namespace damaged
