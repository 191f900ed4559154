/*
 * Shows one line of a chat as a head, a stretchable bubble and a sound icon, mirrored for speakers
 * other than the child. The constructor sets the head, then makes the bubble and label that fill()
 * works on, and the icon last. Two things change later and independently: the turn, which decides
 * the colours and ends in resetAudioBoard(), and the prompt, which hides the words until reveal().
 * The side on which things stand stays fixed by the content.
 */
#include "homework/dialogue/SpeakerCard.h"

#include <algorithm>
#include <utility>

#include "app/PersonalApi.h"
#include "app/Shake.h"
#include "homework/QJ_HWBaseLayer.h"
#include "interface/QJInterface.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kPhotoRing = "gamePublic/image/userHeadBoard.png";
constexpr const char* kPhotoMask = "gamePublic/image/headpic.png";
constexpr const char* kIconFrames = "gamePublic/image/light/sr_sound";
constexpr const char* kLitIcon = "gamePublic/image/light/sr_sound3.png";
constexpr const char* kGreyIcon = "gamePublic/image/light/sr_sound.png";

constexpr Rect kBubbleMiddle{30, 49, 20, 1};
constexpr float kLabelScale = 0.5F;
// A fitted text, in the bubble's own units.
constexpr float kTextSideRoom = 86;
constexpr float kTallestBubble = 114;
constexpr float kTextMargin = 15;

// `name` becomes part of the picture's file name; the two places are the bubble's positions on the
// child's card and on the others'.
struct BubbleSize {
    const char* name;
    Vec2 childsPlace;
    Vec2 othersPlace;
};

constexpr BubbleSize kSmall{"small", {-183, 91}, {382, 98}};
constexpr BubbleSize kSingle{"single", {-375, 98}, {575, 98}};
constexpr BubbleSize kDouble{"double", {-375, 54}, {575, 54}};

// Counts bytes, not characters. With the default style 9 bytes give the small bubble, 10 to 25 the
// single one, and 26 the double.
const BubbleSize& sizeFor(const std::string& words, const BubbleStyle& style) {
    if (words.size() <= style.smallUpTo) return kSmall;
    return words.size() <= style.singleUpTo ? kSingle : kDouble;
}

}  // namespace

SpeakerCard::SpeakerCard(Content content, const BubbleStyle& style)
    : content_(std::move(content)), style_(style), childsTurn_(content_.isChilds) {
    // A missing avatar means the child's photo. A named file that fails to load gets the default
    // head instead.
    if (!content_.avatar) {
        showOwnPhoto();
    } else if (!setPicture(*content_.avatar)) {
        setPicture(res::kDefaultHead);
    }

    bubble_ = add(NinePatch::orEmpty(boardFile(), kBubbleMiddle), {.scale = 2, .z = 1, .name = "bubble"});
    bubble_->setFlippedX(!isChilds());
    label_ = bubble_->add(
        Label::create(
            "",
            {.font = res::kHelveticaFont, .size = 42, .color = kTextGrey, .breaksInWords = style_.columns.has_value()}),
        {.z = 1});
    fill(content_.prompt.value_or(content_.words));

    icon_ = add(make<Sprite>(), {.at = isChilds() ? Vec2{-74, 95} : Vec2{275, 102}, .z = 2, .name = "soundIcon"});
    icon_->setFlippedX(!isChilds());
    restIcon();
}

// Scales the photo by the larger ratio so that it covers the whole mask: 200 by 100 under a mask
// of 100 by 100 has ratios 0.5 and 1, and keeps its size. If the photo or the mask cannot be had,
// the ring stays empty.
void SpeakerCard::showOwnPhoto() {
    setPicture(kPhotoRing);
    const Ref<Sprite> photo = Sprite::create(QJInterface::getUserHeadPicture());
    const Ref<Sprite> mask = Sprite::create(kPhotoMask);
    if (!photo || !mask) return;
    // The host's photo comes in any size.
    photo->setSize(photo->size() * std::max(mask->width() / photo->width(), mask->height() / photo->height()));
    add(QJInterface::maskedSprite(mask, photo),
        {.at = centre(), .scale = width() / mask->width() * 0.98F, .z = -1, .name = "photo"});
}

// Goes by the words even while a prompt stands in for them, so revealing them does not switch to
// another kind of bubble. A child's line of 12 bytes in the default style gives
// roleboard_y_single.png.
std::string SpeakerCard::boardFile() const {
    return fmt::format("gamePublic/image/roleboard_{}_{}.png", childsTurn_ ? 'y' : 'w',
                       sizeFor(content_.words, style_).name);
}

void SpeakerCard::fill(const std::string& text) {
    // An earlier text may have stretched the bubble and shrunk the label.
    const BubbleSize& size = sizeFor(content_.words, style_);
    bubble_->setPicture(boardFile(), kBubbleMiddle);
    bubble_->setPosition(isChilds() ? size.childsPlace : size.othersPlace);
    label_->setWrapWidth(0);
    // A flipped bubble mirrors its label, so that is mirrored back.
    label_->setScale(isChilds() ? kLabelScale : -kLabelScale, kLabelScale);
    // Comes after setPicture(), because the centre depends on the size of the new picture.
    label_->setPosition(bubble_->centre());

    if (style_.columns) {
        label_->setText(PersonalApi::labelWrap(text, *style_.columns));
    } else {
        QJ_HWBaseLayer::setStringAndWidthAndBHeight(*bubble_, *label_, text, bubble_->width() - kTextSideRoom,
                                                    kTallestBubble, kTextMargin);
    }
}

bool SpeakerCard::isBubbleAt(Vec2 point) const {
    // The bubble's box is in the card's own space, so the parent's point is first taken back
    // through the card's transform.
    return bubble_->boundingBox().contains(toParentTransform().inverse()(point));
}

void SpeakerCard::sonudAciton() {
    icon_->stopActions();
    PersonalApi::init_Action(kIconFrames, 3, icon_, 0, false, 0.15F, false, 0);
}

void SpeakerCard::restIcon() {
    // Waves still running would go on replacing the picture set below.
    icon_->stopActions();
    icon_->setPicture(childsTurn_ ? kLitIcon : kGreyIcon);
}

void SpeakerCard::resetAudioBoard() {
    // Works once at most: for other speakers the turn is false from the start, and after the first
    // call it is false for the child too.
    if (!std::exchange(childsTurn_, false)) return;
    // A new picture would undo the stretching done by fill(), so the size is saved and put back.
    const Size grown = bubble_->size();
    bubble_->setPicture(boardFile(), kBubbleMiddle);
    bubble_->setSize(grown);
    restIcon();
}

void SpeakerCard::reveal() {
    // Without a prompt the words are already showing. Taking it away here also makes a second call
    // do nothing.
    if (!std::exchange(content_.prompt, std::nullopt)) return;
    fill(content_.words);
    PersonalApi::recordItemWordColor(label_);
}

void SpeakerCard::shake() {
    shakeInPlace(*icon_);
    shakeInPlace(*bubble_);
}

}  // namespace zorbi
