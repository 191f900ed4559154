/*
 * Shows one square of the board as a plain sprite with three decorations that are built once and
 * afterwards only shown or hidden. The label is different: it exists only while the tile holds a
 * text, and its presence is what makes the tile count as taken. So text goes on a cleared tile,
 * and marking one as found needs a label to recolour.
 */
#include "loading/Tile.h"

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

/// The face of the tile stands above its lip.
constexpr Vec2 kFaceOffset{0, 8.5F};
constexpr float kTextShare = 0.85F;
constexpr Color kFoundInk{248, 248, 255};

}  // namespace

Tile::Tile() : Sprite(frames::ofFile("res/loading/white.png")) {
    const Vec2 face = centre() + kFaceOffset;
    border_ = add(Sprite::orEmpty("res/loading/greenborder.png"), {.at = face, .z = 3, .tag = 1});
    green_ = add(Sprite::orEmpty("res/loading/green.png"), {.at = face, .z = 2, .tag = 2});
    circle_ = add(Sprite::orEmpty("res/loading/circle.png"), {.at = centre(), .z = 3, .tag = 3});
    clear();
}

void Tile::hold(const std::string& text, float fontSize) {
    label_ = add(Label::create(text, {.font = res::kSystemFont, .size = fontSize, .color = kLoadingInk}),
                 {.at = centre(), .z = 9, .tag = 4});
    PersonalApi::labelFitAppointWidth(label_, kTextShare * width());
    border_->setVisible(true);
}

void Tile::clear() {
    for (Sprite* part : {border_.get(), green_.get(), circle_.get()}) part->setVisible(false);
    // The member is emptied as the label leaves the tree, so the tile counts as free at once.
    if (label_) std::exchange(label_, nullptr)->removeFromParent();
}

void Tile::ripple() {
    circle_->stopActions();
    // An earlier ripple ends at opacity 0 and scale 1.4, so both are reset.
    circle_->setOpacity(255);
    circle_->setScale(0);
    circle_->setVisible(true);
    circle_->run(act::together(act::scaleTo(0.2F, 1.4F), act::sequence(act::delay(0.15F), act::fadeOut(0.1F))));
}

void Tile::markFound() {
    green_->setScale(0);
    green_->setVisible(true);
    green_->run(act::scaleTo(0.2F, 1));
    label_->setTextColor(kFoundInk);
}

}  // namespace zorbi
