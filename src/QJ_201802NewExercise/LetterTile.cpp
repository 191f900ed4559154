/*
 * Flies a letter between its home and a target, while its backing stays in place and fades out or
 * in. The two are siblings under one parent, so the flight of the letter does not move the
 * backing. Both flights share one movement, with the overshoot in opposite directions.
 */
#include "QJ_201802NewExercise/LetterTile.h"

#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

namespace {

constexpr float kOvershoot = 120;
constexpr float kBackFadeTime = 0.2F;

}  // namespace

Ref<LetterTile> LetterTile::addTo(Node& parent, const std::string& letter, Vec2 place) {
    const auto back = parent.add(paper::fixedPicture("c_s_y_l2.png"), {.at = place, .scale = fitFactor()});
    return parent.add(make<LetterTile>(letter, back));
}

LetterTile::LetterTile(const std::string& letter, Ref<Sprite> back)
    : Label(letter, {paper::kFont, 60, paper::kInk}),
      back_(std::move(back)),
      home_(back_->position() + Vec2{0, 9 * fitFactor()}) {
    setPosition(home_);
    setScale(fitFactor());
}

// A square around the tile's middle whose side depends on the screen's fit alone, so a narrow
// letter gets as large an area as a wide one.
Rect LetterTile::worldRect100() const {
    const float side = 100 * fitFactor();
    const Vec2 middle = parent()->toWorld(position());
    return {middle.x - side / 2, middle.y - side / 2, side, side};
}

void LetterTile::flyTo(Vec2 target, std::function<void()> landed) {
    back_->stopActions();
    back_->run(act::fadeOut(kBackFadeTime));
    run(act::sequence(flight(target, kOvershoot), std::move(landed)));
}

void LetterTile::flyHome(float wait, std::function<void()> landed) {
    stopActions();  // It may still be on its way up.
    // A fade-out left from flyTo would work against the fade-in below.
    back_->stopActions();
    back_->run(act::sequence(act::delay(wait), act::fadeIn(kBackFadeTime)));
    run(act::sequence(act::delay(wait), flight(home_, -kOvershoot), std::move(landed)));
}

// Dashes past the target, then eases back in what remains of kFlightTime. For a target at height
// 300, an overshoot of 120 leads through 420, and one of -120 through 180.
ActionPtr LetterTile::flight(Vec2 target, float overshoot) {
    constexpr float kDashTime = 0.1F;
    return act::sequence(act::moveTo(kDashTime, target + Vec2{0, overshoot}),
                         act::easeBackOut(act::moveTo(kFlightTime - kDashTime, target)));
}

}  // namespace zorbi
