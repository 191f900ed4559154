/*
 * Builds one hidden board with an icon, a "+1" and a score, and uses it again for each result.
 * `show` sets the texts and colours first and then runs a single sequence on the board, which ends
 * by hiding it.
 */
#include "homework/ScoreBoard.h"

#include <cmath>

#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr int kBoardZ = 200;
constexpr Color kPassed{118, 208, 2};
constexpr Color kFailed{255, 120, 0};
constexpr float kFadeTime = 0.07F;
constexpr float kShownTime = 0.8F;

Ref<Label> roundedLabel(const char* text, float size, Color color) {
    return Label::create(text, {.font = res::kRoundedFont, .size = size, .color = color, .align = Align::Centre});
}

}  // namespace

ScoreBoard::ScoreBoard(Node& parent) {
    board_ = parent.add(Sprite::orEmpty("gamePublic/score/score.png"), {.at = Vec2{visibleSize().width - 71, 214},
                                                                        .anchor = anchor::bottomRight,
                                                                        .scale = fitFactor(),
                                                                        .z = kBoardZ,
                                                                        .name = "scoreBoard",
                                                                        .opacity = 0,
                                                                        .visible = false});
    // Lets the board's fades reach the icon and the labels; otherwise only the board's own picture
    // would fade.
    board_->setCascadeOpacity(true);
    icon_ = board_->add(Sprite::orEmpty("gamePublic/score/score_icon.png"),
                        {.at = Vec2{31, 233}, .anchor = anchor::bottomLeft});
    plusOne_ = board_->add(roundedLabel("+1", 60, {255, 180, 0}),
                           {.at = Vec2{114, icon_->y() + icon_->height() / 2}, .anchor = anchor::left});
    // The "100" is a sample that gives the label a height for the placing below; `show` replaces
    // it.
    score_ = board_->add(roundedLabel("100", 80, kPassed), {.anchor = Vec2{0.5F, 0.6F}, .name = "score"});
    score_->setPosition({board_->width() / 2, 60 + score_->height() / 2});
}

void ScoreBoard::show(float score, int passMark) {
    const bool passed = score >= static_cast<float>(passMark);
    icon_->setVisible(passed);
    plusOne_->setVisible(passed);
    // Cut off, not rounded, so that the number agrees with the verdict: with a mark of 65, a score
    // of 64.9 fails and shows 64, where rounding would show 65.
    score_->setText(fmt::format("{:.0f}", std::trunc(score)));
    score_->setTextColor(passed ? kPassed : kFailed);

    // Ends an earlier flash, whose closing fade and hide would otherwise cut this one short.
    board_->stopActions();
    board_->setVisible(true);
    board_->run(act::sequence(act::fadeIn(kFadeTime), act::delay(kShownTime), act::fadeOut(kFadeTime), act::hide()));
}

}  // namespace zorbi
