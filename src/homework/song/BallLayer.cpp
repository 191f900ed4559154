/*
 * Throws balls up from below the screen for the keywords of a song and lets the child burst them.
 * addPhyBall turns a keyword into a picture, plain or word ball, adds it and launches it. The
 * layer keeps no list of its own: sweep and burstAt both walk its children, sweep to remove those
 * that have dropped out of sight, burstAt to find those under a finger.
 */
#include "homework/song/BallLayer.h"

#include <array>

#include "app/ErrorText.h"
#include "app/PersonalApi.h"
#include "homework/song/SongData.h"
#include "shared/FileNames.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

constexpr std::array kWordBallColors{"red", "green", "orange"};
constexpr float kWidestWord = 265;
constexpr float kDensity = 0.1F;
constexpr float kOutOfSight = -179;
constexpr float kBurstTime = 0.2F;

class Ball : public Sprite {
public:
    using Sprite::Sprite;

    // Creates the body, so it must run before burst. The top of the ball starts 100 below the
    // lower edge. Fractions of 0.5 give x 540, an impulse of 17e6 and a spin of 0.45; one fraction
    // drives both, so a harder throw also spins faster.
    void launch() {
        const auto across = static_cast<float>(randomFraction());
        const auto force = static_cast<float>(randomFraction());
        setPosition({across * 901 + 89.5F, -(height() / 2 + 100)});
        body_ = CircleBody::attach(*this, width() / 2, kDensity);
        body_->applyImpulse({0, 14e6F + 6e6F * force});
        body_->setAngularVelocity(0.3F + 0.3F * force);
    }

    // Without its body the ball stays put while it fades. At the end it is moved to -400, below
    // the limit of sweep, which then removes it. Stopping the actions also drops the callback of
    // an unfinished burst, so a second tap does not report the ball twice.
    void burst(std::function<void()> gone) {
        body_->setEnabled(false);
        stopActions();
        run(act::sequence(act::together(act::fadeOut(kBurstTime), act::scaleTo(kBurstTime, 1.2F)), act::hide(),
                          std::move(gone), [this] { setY(-400); }));
    }

private:
    Ref<CircleBody> body_;
};

SpriteFrame pictureOrFail(const std::string& file, const ErrorSite& site, const std::string& message) {
    SpriteFrame frame = frames::ofFile(file);
    if (!frame) throw SetupError(site, message);
    return frame;
}

std::string ballFile(const std::string& color) { return songFile("songs_" + color + "Ball.png"); }

Ref<Ball> ball_png(const std::string& picture) {
    // Each check names its own line.
    auto ball =
        make<Ball>(pictureOrFail(ballFile("white"), {kSongSource, "ball_png"}, "songs_whiteBall_png not found"));
    const SpriteFrame content =
        pictureOrFail(PersonalApi::getGamePath(picture), {kSongSource, "ball_png"}, "pngName not found");
    ball->add(make<Sprite>(content), {.at = ball->centre()});
    // Lets the picture fade along with the ball when it bursts.
    ball->setCascadeOpacity(true);
    return ball;
}

Ref<Ball> ball_color(const std::string& keyword) {
    // The part before the first dot names the colour: "blue.color" gives songs_blueBall.png.
    const std::string file = ballFile(keyword.substr(0, keyword.find('.')));
    logDebug("-{}", file);
    return make<Ball>(pictureOrFail(file, {kSongSource, "ball_color"}, "str not found"));
}

Ref<Ball> ball_replace(const std::string& word, std::size_t turn) {
    // The colours go round: turns 0, 1 and 2 are red, green and orange, and turn 3 is red again.
    const std::string file = ballFile(kWordBallColors.at(turn % kWordBallColors.size()));
    auto ball = make<Ball>(pictureOrFail(file, {kSongSource, "ball_replace"}, "str not found"));
    const auto label = ball->add(Label::create(word, {.font = res::kMarkerFont, .size = 80}), {.at = ball->centre()});
    PersonalApi::labelFitAppointWidth(label, kWidestWord);
    return ball;
}

}  // namespace

void BallLayer::addPhyBall(const std::string& keyword) {
    if (isNone(keyword)) return;
    const auto holds = [&keyword](const char* mark) { return keyword.find(mark) != std::string::npos; };
    // The counter moves on only for a word ball, so the other kinds do not use up a colour. A
    // keyword with both marks counts as a picture.
    const Ref<Ball> ball = holds(".png")     ? ball_png(keyword)
                           : holds(".color") ? ball_color(keyword)
                                             : ball_replace(keyword, wordBalls_++);
    add(ball)->launch();
}

void BallLayer::sweep(float seconds) {
    sinceSweep_ += seconds;
    if (sinceSweep_ < 1) return;
    sinceSweep_ = 0;
    // The two newest are spared: they may still be on their way up.
    const auto all = children();
    // Written as a sum because size() - 2 would wrap round with fewer than two children. Of five
    // children the first three are looked at. A ball 200 high starts at -200, already under the
    // limit, and would vanish at once if it were not spared.
    for (std::size_t i = 0; i + 2 < all.size(); ++i) {
        if (all[i]->y() < kOutOfSight) all[i]->removeFromParent();
    }
}

// Bursts every ball under the point that is above the floor, so two that overlap call the handler
// twice. The cast passes over the particle effects, which are children too.
bool BallLayer::burstAt(Vec2 point, float floor, const std::function<void()>& gone) {
    bool hit = false;
    for (const auto all = children(); const Ref<Node>& node : all) {
        auto* ball = dynamic_cast<Ball*>(node.get());
        if (!ball || ball->y() <= floor || !ball->boundingBox().contains(point)) continue;
        hit = true;
        ball->burst(gone);
        add(ParticleSystem::create(songFile("ballPlist.plist")), {.at = ball->position()})
            ->setRemovesWhenFinished(true);
    }
    return hit;
}

}  // namespace zorbi
