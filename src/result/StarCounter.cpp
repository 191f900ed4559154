/*
 * Splits the stars into three digits and turns a reel for each. A tap on the button starts full
 * turns, which repeat until allowToStop has been called; then each reel makes its last turns and
 * halts on its digit. The hundreds reel halts last and starts the celebration, which reports back
 * through onCounted_. All timing is counted in reel frames of 0.05 seconds, so the delays here
 * must match the animations.
 */
#include "result/StarCounter.h"

#include <utility>

#include "app/PersonalApi.h"

namespace zorbi {
namespace {

constexpr const char* kReelFrames = "qjnumber_";
constexpr int kDigits = 10;
constexpr float kReelFrameTime = 0.05F;
constexpr float kPulseTime = 0.1F;
constexpr float kGlowTime = 0.4F;
constexpr float kTwinkleTime = 0.5F;
constexpr Vec2 kMachinePlace{49.5F, 52};
constexpr Vec2 kButtonPlace{50, 36};

// A reel begins at 0, so a digit takes one frame more than its value: 0 takes one, and 9 takes all
// ten, which is a full turn of 0.5 seconds.
ActionPtr turnTo(int digit) { return PersonalApi::createAnimate(kReelFrames, digit + 1, kReelFrameTime); }
ActionPtr fullTurn() { return turnTo(kDigits - 1); }
ActionPtr pulse() { return act::sequence(act::scaleTo(kPulseTime, 1.3F), act::scaleTo(kPulseTime, 1)); }

}  // namespace

void addBurst(Node& board, const std::string& file, float speed, const Placement& placement) {
    const auto burst = board.add(ParticleSystem::create(file), placement);
    burst->setRelative(true);
    burst->setSpeed(speed);
    burst->setRemovesWhenFinished(true);
}

// The button and the timers hold `this`, so the counter must not be moved or copied once built,
// and the board must outlive it.
StarCounter::StarCounter(Node& board, int stars, std::function<void()> onCounted)
    : board_(board), onCounted_(std::move(onCounted)) {
    addDecoration();
    leverUp_ = board_.add(Sprite::fromSheet("high.png"), {.at = percent(87, 53), .z = 20});
    leverDown_ = board_.add(Sprite::fromSheet("low.png"), {.at = percent(87, 46), .z = 20, .visible = false});

    const Button::Pictures pictures{"res/Account/upon.png", "res/Account/updown.png", "res/Account/updown.png"};
    button_ = board_.add(Button::create(pictures, [this] { clickBtn(); }),
                         {.at = percent(kButtonPlace), .z = 20, .name = "count"});
    button_->setTitle("计算得星", 60);
    buttonGlow_ = board_.add(Sprite::orEmpty("res/Account/havastartlight.png"),
                             {.at = percent(kButtonPlace), .scale = 2, .z = 15});
    buttonGlow_->run(act::forever(act::sequence(act::scaleTo(kGlowTime, 2.4F), act::scaleTo(kGlowTime, 2))));

    const auto addReel = [this](const char* name, float x) {
        return board_.add(Sprite::fromSheet("qjnumber_001.png"),
                          {.at = PersonalApi::middlePosition({x, 49}), .z = 50, .name = name});
    };
    // 257 stars give 2, 5 and 7. From 1000 stars on, the hundreds stay at 9, the last digit that a
    // reel has. The turns keep the order of stopping for any digits: the units need at most 20
    // frames, the tens 21 to 30, the hundreds at least 31.
    reels_ = {{{addReel("hundreds", 31.5F), std::min(stars / 100, kDigits - 1), 3},
               {addReel("tens", 49.5F), stars / 10 % 10, 2},
               {addReel("units", 67.5F), stars % 10, 1}}};
}

void StarCounter::addDecoration() {
    board_.add(Sprite::fromSheet("fuselage.png"), {.at = percent(kMachinePlace), .z = 30});
    board_.add(Sprite::fromSheet("startLight.png"), {.at = percent(50, 61), .z = 30});

    const auto addStar = [this](const char* first, const char* prefix, Vec2 place) {
        const auto star = board_.add(Sprite::fromSheet(first), {.at = place, .z = 40});
        PersonalApi::init_Action_frame(prefix, 2, star, 0, true, kTwinkleTime, true, 0);
    };
    addStar("loadingstar1.png", "loadingstar", percent(50, 61));
    addStar("stars2.png", "stars", percent(37, 59));
    addStar("stars2.png", "stars", percent(63, 59));
}

void StarCounter::clickBtn() {
    audio::playEffect("gamePublic/audio/handle.mp3");
    // A second tap would start another round of turns beside the first.
    button_->setEnabled(false);
    buttonGlow_->setVisible(false);
    leverUp_->setVisible(false);
    leverDown_->setVisible(true);
    coinNumberActionListen();
}

void StarCounter::coinNumberActionListen() {
    for (const Reel& reel : reels_) reel.sprite->run(fullTurn());
    // The permission is looked at only after a full turn, when the reels are back at their end
    // position. So they turn at least once, even if the answer came before the tap.
    board_.after(kDigits * kReelFrameTime, [this] { mayStop_ ? coinNumberAction() : coinNumberActionListen(); });
}

void StarCounter::coinNumberAction() {
    for (const Reel& reel : reels_) {
        // The first reel is the hundreds, which has the most turns. Its end alone may celebrate,
        // or onCounted_ would be called three times.
        const bool stopsLast = &reel == &reels_.front();
        reel.sprite->run(act::sequence(
            act::repeat(fullTurn(), reel.turns), turnTo(reel.digit),
            [] { audio::playEffect("gamePublic/audio/coin.mp3"); }, pulse(),
            [this, stopsLast] {
                if (stopsLast) celebrate();
            }));
    }
}

void StarCounter::celebrate() {
    addBurst(board_, "res/Account/5555.plist", 2, {.at = percent(kMachinePlace), .scale = 4, .z = 40});
    audio::playEffect("gamePublic/audio/showcoin.mp3");
    // Started just before onCounted_, so that a wait of celebrationTime begun in the callback runs
    // alongside these pulses.
    for (const Reel& reel : reels_) reel.sprite->run(act::sequence(act::delay(lastPulseDelay()), pulse()));
    onCounted_();
}

// Thirty frames plus the sum of the digits: 257 gives 30 + 14 = 44 frames, or 2.2 seconds.
float StarCounter::lastPulseDelay() const {
    int frames = 3 * kDigits;
    for (const Reel& reel : reels_) frames += reel.digit;
    return static_cast<float>(frames) * kReelFrameTime;
}

// The pulse takes two of the three pulse times and the third is rest, so 257 gives 2.5 seconds.
float StarCounter::celebrationTime() const { return lastPulseDelay() + 3 * kPulseTime; }

}  // namespace zorbi
