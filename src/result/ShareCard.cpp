/*
 * Builds the shared picture in two stages: the constructor takes the child's record from the host,
 * and build lays out the pictures and texts later. The timer or showQRCode starts build, whichever
 * comes first, and the second call does nothing. Until then learningDays_ and qrCode_ are null, so
 * a newer count of days is parked in laterLearningDays_ and written in at the end of build.
 */
#include "result/ShareCard.h"

#include <utility>

#include "interface/QJInterface.h"
#include "shared/FileNames.h"
#include "shared/RoundPicture.h"

namespace zorbi {
namespace {

constexpr Color kGrey{135, 135, 135};
constexpr Color kOrange{255, 144, 0};
constexpr float kHeadSize = 130;
constexpr float kQRWidth = 165;
constexpr float kStarGap = 25;
constexpr float kBuildDelay = 0.1F;

Ref<Sprite> picture(const std::string& name) { return Sprite::orEmpty("gamePublic/image/cosShare/" + name); }

Ref<Label> label(std::string text, float size, Color color) {
    return Label::create(std::move(text), {.font = res::kSystemFont, .size = size, .color = color});
}

/// A caption, and under it a large number with its unit. Returns the number.
Ref<Label> addFigure(Node& board, const char* caption, float captionX, long long number, float numberX,
                     const char* unit) {
    board.add(label(caption, 40, kBlack), {.at = Vec2{captionX, 141}, .anchor = anchor::bottomLeft});
    auto figure = board.add(label(std::to_string(number), 68, kOrange), {.at = Vec2{numberX, 82}});
    // The unit is placed 29 to the right of the number as it is now, so the number must be added
    // first. A later change of its text does not move the unit.
    board.add(label(unit, 40, kGrey), {.at = Vec2{figure->boundingBox().right() + 29, 75.5F}, .anchor = anchor::left});
    return figure;
}

}  // namespace

ShareCard::ShareCard(int stars, const std::optional<Medal>& medal)
    : ColorLayer(kBlack.withAlpha(230)),
      stars_(stars),
      medal_(medal),
      record_{.englishName = QJInterface::getEnglishName(),
              .learningDays = QJInterface::getContinualDay(),
              .starsSoFar = static_cast<long long>(QJInterface::getAllDaysStars()) + stars,
              .headPicture = QJInterface::getUserHeadPicture()} {
    // The card is hidden until the child shares. Its pictures would add a third to the frame that opens the result
    // screen, the heaviest change of page, so they load a few frames later.
    after(kBuildDelay, [this] { build(); });
}

void ShareCard::build() {
    if (std::exchange(isBuilt_, true)) return;
    const float fit = fitFactor();
    add(picture("logo.png"), {.at = percent(96, 97), .anchor = anchor::topRight, .scale = fit});
    add(picture("biaoti.png"), {.at = percent(50, 80), .scale = fit});
    if (medal_) add(picture(medal_->cardPicture), {.at = percent(50, 51), .scale = fit});
    addStars();
    addBoard();
    // Must follow addBoard, which creates the label and lays out its unit by the first count.
    if (laterLearningDays_) learningDays_->setText(std::to_string(*laterLearningDays_));
}

void ShareCard::addStars() {
    const auto text = add(label(fmt::format("本次获得{}", stars_), 60, kWhite), {.scale = fitFactor()});
    const auto star = add(picture("dexing.png"), {.scale = fitFactor()});
    // Half the scaled star plus the gap of 25. A star 50 wide gives 50: the text moves 50 to the
    // left of the middle, and the star's position is 50 beyond the text's right edge.
    const float halfStar = star->scaledSize().width / 2 + kStarGap;
    text->setPosition(percent(50, 31) - Vec2{halfStar, 0});
    // Reads the text's box and height, so the text has to be in place already.
    star->setPosition({text->boundingBox().right() + halfStar, text->y()});
}

void ShareCard::addBoard() {
    // What is added to the board is placed in the units of its unscaled picture; the board's own
    // scale then fits it all to the screen.
    const auto board = add(picture("wenandise.png"),
                           {.at = percent(50, 7), .anchor = anchor::bottom, .scale = fitFactor(), .name = "_board"});

    const auto name =
        board->add(label(record_.englishName, 40, kBlack), {.at = Vec2{193, 242}, .anchor = anchor::bottomLeft});
    board->add(label("学员", 28, kGrey),
               {.at = Vec2{name->boundingBox().right() + 14, 244}, .anchor = anchor::bottomLeft});
    learningDays_ = addFigure(*board, "坚持学习", 111, record_.learningDays, 155.5F, "天");
    learningDays_->setName("studyLabelNum");
    addFigure(*board, "共做对", 456, record_.starsSoFar, 485.5F, "题");
    board->add(picture("btn.png"), {.at = Vec2{708, 36}, .anchor = anchor::bottomLeft});
    board->add(picture("xian.png"), {.at = Vec2{348, 72}, .anchor = anchor::bottomLeft});

    board->add(circleIcon(record_.headPicture, kHeadSize), {.at = Vec2{107.5F, 283.5F}, .name = "head"});
    // Starts without a picture; showQRCode fills it, and the name and place stay the same.
    qrCode_ = board->add(make<Sprite>(), {.at = Vec2{792.5F, 178.5F}, .name = "QRCord"});
}

void ShareCard::refreshLearningDays() {
    const int days = QJInterface::getContinualDay();
    if (learningDays_) {
        learningDays_->setText(std::to_string(days));
    } else {
        // The label does not exist yet. Only the latest count is kept, and build shows it.
        laterLearningDays_ = days;
    }
}

void ShareCard::showQRCode() {
    // The code may be ready before the build timer fires, and qrCode_ is null until then.
    build();
    // The scale is worked out for each picture, so that any size ends up 165 wide on the board:
    // one of 330 gets 0.5. Without a picture the scale is left alone.
    if (qrCode_->setPicture(QJInterface::getQRImage())) qrCode_->setScale(kQRWidth / qrCode_->width());
}

}  // namespace zorbi
