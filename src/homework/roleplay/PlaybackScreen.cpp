/*
 * Ends a role-play in two stages. The constructor lays a dimmed copy of the picture, the loading
 * bar and two hidden buttons, and starts a fixed wait; showButtons then swaps the bar for the
 * buttons and reports through the ready handler. After that, tap either starts a chain in which
 * each clip schedules the next, or calls the again handler. The visibility of the buttons is the
 * only state that decides which taps count.
 */
#include "homework/roleplay/PlaybackScreen.h"

#include <utility>

#include "interface/QJInterface.h"
#include "shared/Clips.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kBar = "gamePublic/image/product/p_loadingWhite.png";
constexpr const char* kBarFill = "gamePublic/image/product/p_loadingYellow.png";
constexpr const char* kBarIcon = "gamePublic/image/product/p_loadingzorbi.png";
constexpr const char* kPlay = "gamePublic/image/product/p_play.png";
constexpr const char* kAgain = "gamePublic/image/product/p_againBtn.png";
constexpr const char* kGenerating = "正在生成录音……";

constexpr Color kDimmed{0, 0, 0, 150};
constexpr float kIconGap = 20;
constexpr float kLoadingTime = 3;
constexpr float kIconTurnTime = 1.5F;
constexpr float kButtonFadeTime = 0.15F;
constexpr float kPauseBetweenClips = 0.5F;

/// In the middle of the picture, at that fraction of its height.
Vec2 pointOn(const Sprite& picture, float height) {
    // The transform carries the picture's position and scale, so the result is in the coordinates
    // of the picture's parent.
    return picture.toParentTransform()(Vec2{picture.width() / 2, picture.height() * height});
}

// The test for visibility is what makes taps do nothing while the bar fills, and keeps the play
// button dead while clips play.
bool isHit(const Node& button, Vec2 point) { return button.isVisible() && button.boundingBox().contains(point); }

}  // namespace

PlaybackScreen::PlaybackScreen(const Sprite& picture, std::vector<std::string> clips, Cache cache, Handlers handlers)
    : clips_(std::move(clips)), cache_(cache), handlers_(std::move(handlers)) {
    const auto copy = add(make<Sprite>(picture.frame()), {.at = picture.position(), .scale = picture.scale()});
    copy->add(make<ColorLayer>(kDimmed, copy->size()));
    showLoading(picture);

    const float fit = fitFactor();
    play_ = add(Sprite::orEmpty(kPlay), {.at = pointOn(picture, 0.5F), .scale = fit, .z = 10, .visible = false});
    again_ = add(Sprite::orEmpty(kAgain), {.at = percent(50, 40), .scale = fit, .z = 5, .visible = false});
    productAudio();
}

void PlaybackScreen::showLoading(const Sprite& picture) {
    const float fit = fitFactor();
    loading_ = add(Node::create(), {.z = 1});
    const Vec2 middle = pointOn(picture, 0.1F);
    loading_->add(Sprite::orEmpty(kBar), {.at = middle, .scale = fit});

    const auto fill = loading_->add(Sprite::orEmpty(kBarFill), {.anchor = Vec2{0, 0.5F}, .scale = fit});
    // Measured before the horizontal scale is set to 0, as the width would be lost afterwards. The
    // left anchor lets the fill grow to the right only.
    const Size bar = fill->scaledSize();
    fill->setPosition(middle - Vec2{bar.width / 2, 0});
    fill->setScaleX(0);
    fill->run(act::scaleTo(kLoadingTime, fit));

    const auto icon = loading_->add(Sprite::orEmpty(kBarIcon), {.scale = fit});
    icon->setPosition(fill->position() + icon->scaledSize().centre() + Vec2{0, bar.height / 2 + kIconGap});
    icon->run(act::forever(act::rotateBy(kIconTurnTime, 360)));
    // The icon starts flush with the left end of the bar and stops flush with the right one: with
    // a bar of 600 and an icon of 80 it travels 520 in the time the fill takes.
    icon->run(act::moveBy(kLoadingTime, {bar.width - icon->scaledSize().width, 0}));

    loading_->add(Label::create(kGenerating, {.font = res::kSystemFont, .size = 60, .align = Align::Centre}),
                  {.at = pointOn(picture, 0.6F), .scale = fit});
}

void PlaybackScreen::productAudio() {
    // The clips are played one by one, so the bar has nothing to wait for but its own time.
    QJInterface::composeAudio();
    after(kLoadingTime, [this] { showButtons(); });
}

void PlaybackScreen::showButtons() {
    loading_->removeFromParent();
    for (const Ref<Sprite>& button : {play_, again_}) {
        button->setOpacity(0);
        button->setVisible(true);
        button->run(act::fadeIn(kButtonFadeTime));
    }
    handlers_.ready(play_->position());
}

void PlaybackScreen::tap(Vec2 point) {
    if (isHit(*play_, point) && !clips_.empty()) {
        play_->setVisible(false);
        playComposeAudio(0);
    } else if (isHit(*again_, point)) {
        // Hidden before the handler runs, so a second tap cannot ask for another start.
        again_->setVisible(false);
        handlers_.again();
    }
}

// The index must be within the list, as at() throws otherwise; tap starts at 0 only when there are
// clips. With clips of 2 and 3 seconds the second starts at 2.5, and the play button returns at
// 5.5.
void PlaybackScreen::playComposeAudio(std::size_t index) {
    const std::string& clip = clips_.at(index);
    if (cache_ == Cache::Unload) audio::unloadEffect(clip);
    const float length = playClip(clip, Channel::Music);
    if (index + 1 < clips_.size()) {
        after(length + kPauseBetweenClips, [this, index] { playComposeAudio(index + 1); });
    } else {
        after(length, [this] { play_->setVisible(true); });
    }
}

}  // namespace zorbi
