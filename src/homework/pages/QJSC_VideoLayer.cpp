/*
 * Shows a board with a play button and hands the video's location and title to the host when the
 * board is tapped. The end of the video comes back through playEnd, and the first one brings the
 * star. starting_ covers the short press before the host is called, while watched_ stays set once
 * the video has ended.
 */
#include "homework/pages/QJSC_VideoLayer.h"

#include <utility>

#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "shared/FileNames.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

constexpr const char* kBoard = "gamePublic/image/video_board.png";
constexpr const char* kPlay = "gamePublic/image/video_play.png";
constexpr const char* kPause = "gamePublic/image/video_pause.png";

// In the board's own space.
constexpr float kMiddleX = 238;
constexpr Vec2 kButtonPlace{kMiddleX, 104.5F};
constexpr Vec2 kTitlePlace{kMiddleX, 157.29F};
constexpr float kCoverInset = 15;

constexpr float kPressTime = 0.2F;
constexpr float kStarPause = 0.2F;

}  // namespace

Ref<QJSC_VideoLayer> QJSC_VideoLayer::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_VideoLayer>({"QJSC_VideoLayer.cpp", "init"}, "init() error!", question, delay);
}

void QJSC_VideoLayer::initView(const ValueMap& question) {
    becomeLive();
    const std::string cover = question.at("videoimage").asString();
    openingClip_ = question.at("audio").asString();
    location_ = question.at("url").asString();
    title_ = question.at("name").asString();

    board_ = add(Sprite::require(kBoard), {.at = percent(50, 49.5F), .scale = 2 * fitFactor(), .z = 1});
    // The button is added to the page and not to the board, so its place has to be converted,
    // which needs the board placed and scaled first.
    playButton_ =
        add(Sprite::require(kPlay), {.at = board_->toWorld(kButtonPlace), .scale = 1.2F * fitFactor(), .z = 2});
    if (!isNone(cover)) {
        // The cover is the board's child and hangs by its top edge, 15 units under the board's.
        board_->add(Sprite::require(PersonalApi::getGamePath(cover)),
                    {.at = Vec2{kMiddleX, board_->height() - kCoverInset}, .anchor = anchor::top, .z = 1});
    }

    const TextStyle titleStyle{.font = res::kSystemFont, .size = 48, .color = {120, 65, 27}, .align = Align::Centre};
    const auto title = add(Label::create(title_, titleStyle), {.at = board_->toWorld(kTitlePlace), .z = 3});
    PersonalApi::labelFitAppointWidth(title, 0.9F * board_->scaledSize().width);
}

void QJSC_VideoLayer::onEnter() {
    if (!isNone(openingClip_)) audio::playEffect(PersonalApi::getGamePath(openingClip_));
}

void QJSC_VideoLayer::onTouch(Vec2 point) {
    if (starting_ || !board_->boundingBox().contains(point)) return;
    // Blocks further taps until menuPlayCallback clears it 0.2 seconds later.
    starting_ = true;
    playButton_->setPicture(kPause);
    after(kPressTime, [this] { menuPlayCallback(); });
}

void QJSC_VideoLayer::menuPlayCallback() {
    QJInterface::androidPlayVideo(location_, title_);
    // From here the board takes taps again, so the video can be started as often as the child
    // likes.
    starting_ = false;
    playButton_->setPicture(kPlay);
}

void QJSC_VideoLayer::playEnd() {
    if (std::exchange(watched_, true)) return;
    after(kStarPause, [this] { finishWithStar(board_->position()); });
}

}  // namespace zorbi
