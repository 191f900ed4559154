/*
 * Moves a single star sprite with its particle trail through appearing, hovering and flying to the
 * jar, and changes the jar's picture as it lands. `show` starts the chain and `starFlyAction`
 * carries it on after the hover. `hideStarAction` puts the star back to its resting state, both at
 * the end of a flight and before a new one.
 */
#include "homework/StarAward.h"

#include "homework/RunFrame.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr int kStarZ = 101;
constexpr float kFadeInTime = 0.1F;
constexpr float kHoverTime = 0.3F;
constexpr float kStarTime = 0.5F;
constexpr float kFlightTime = 1;
constexpr float kLandedScale = 0.4F;
constexpr float kSparkleFrameTime = 0.2F;
constexpr float kJarFadeTime = 0.15F;

}  // namespace

StarAward::StarAward(Node& parent, Sprite& jar) : jar_(&jar) {
    star_ = parent.add(Sprite::orEmpty("gamePublic/image/star/star1.png"),
                       {.at = percent(50, 50), .z = kStarZ, .name = "star"});
    trail_ = star_->add(ParticleSystem::create("gamePublic/image/star/star.plist"),
                        {.at = star_->centre(), .z = 10, .name = "starParticle"});
    hideStarAction();
}

void StarAward::show(Vec2 position) {
    // There is one star: a flight that is still under way gives it up.
    hideStarAction();
    audio::playEffect(res::kRightSound);
    starTime_ = kStarTime;

    star_->setPosition(position);
    star_->setOpacity(0);
    star_->setVisible(true);
    trail_->start();
    star_->run(act::fadeIn(kFadeInTime));
    star_->after(kHoverTime, [this] { starFlyAction(); });
}

void StarAward::starFlyAction() {
    audio::playEffect("gamePublic/audio/starfly.mp3");

    // The curve swings out into the left or the right quarter of the screen, and then anywhere.
    const float width = visibleSize().width;
    // Odd or even thousandths choose the side: 0.437 becomes 437, which is odd, so right. On a
    // screen 640 wide a swing of 80 then puts the first control point at x = 560, or at 80 for the
    // left.
    const bool swingsRight = static_cast<int>(randomFraction() * 1000) % 2 == 1;
    const float swing = static_cast<float>(randomFraction()) * width / 4;
    const float anywhere = static_cast<float>(randomFraction()) * width;
    // Spaces the control points evenly in height: from y = 300 to a jar at 900 they lie at 500 and
    // 700.
    const float third = (jar_->y() - star_->y()) / 3;
    const Vec2 control1{swingsRight ? width - swing : swing, star_->y() + third};
    const Vec2 control2{anywhere, star_->y() + 2 * third};

    star_->run(act::sequence(act::together(act::bezierTo(kFlightTime, control1, control2, jar_->position()),
                                           act::scaleTo(kFlightTime, kLandedScale)),
                             act::delay(kSparkleFrameTime), [this] { hideStarAction(); }));

    const auto sparkle = [this](int frame) {
        return [this, frame] { jar_->setPicture(fmt::format("gamePublic/image/star/xingxing_{}.png", frame)); };
    };
    // Runs on the jar, in step with the star only through the shared times: the pictures change 1,
    // 1.2 and 1.4 seconds after take-off. The last one stays until the jar is given another.
    jar_->run(act::sequence(act::delay(kFlightTime), sparkle(1), act::delay(kSparkleFrameTime), sparkle(2),
                            act::delay(kSparkleFrameTime), sparkle(3)));
}

void StarAward::hideStarAction() {
    star_->stopActions();
    star_->setVisible(false);
    // A flight leaves the star at 0.4 of its size, and the next one would appear that small.
    star_->setScale(1);
    trail_->stop();
}

void StarAward::resetJar(bool showAgain) {
    // Sparkle steps still waiting would put their pictures back over the plain one.
    jar_->stopActions();
    // The picture is changed while the jar is faded out, so the switch is not seen. Without
    // `showAgain` the jar stays at zero opacity.
    jar_->run(act::sequence(act::fadeOut(kJarFadeTime), [this, showAgain] {
        jar_->setPicture(RunFrame::kEmptyJar);
        if (showAgain) jar_->run(act::fadeIn(kJarFadeTime));
    }));
}

}  // namespace zorbi
