/*
 * Lays a song's captions out once, side by side, and afterwards moves the whole row instead of
 * single labels. `leadIn` covers the time before the first caption; each `captionMove` then
 * replaces whatever move is still running.
 */
#include "homework/song/CaptionStrip.h"

#include <cmath>

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr float kWidestCaption = 796;
constexpr float kGap = 20;
constexpr Color kCurrentColor{116, 63, 31};

}  // namespace

CaptionStrip::CaptionStrip(const std::vector<musicData>& captions) { addTTF_frist(captions); }

void CaptionStrip::addTTF_frist(const std::vector<musicData>& captions) {
    float left = 0;
    for (const musicData& caption : captions) {
        const auto label = Label::create(caption.caption, {.font = res::kMarkerFont, .size = 80});
        PersonalApi::labelFitAppointWidth(label, kWidestCaption);
        const float labelWidth = std::min(label->width(), kWidestCaption);
        // `left` is the label's left edge, but its anchor is the middle: a width of 300 from 0
        // puts it at 150, and the next starts at 320.
        labels_.push_back(add(label, {.at = Vec2{left + labelWidth / 2, 0}, .anchor = anchor::bottom}));
        left = std::floor(left + labelWidth + kGap);
    }
}

void CaptionStrip::leadIn(float seconds) {
    if (labels_.empty()) return;
    const float goal = visibleSize().width / 2 + labels_.front()->scaledSize().width / 2 + kGap;
    run(act::moveBy(seconds, {-std::abs(x() - goal), 0}));
}

void CaptionStrip::captionMove(std::size_t index, float duration) {
    const Ref<Label>& label = labels_.at(index);
    const float time = duration - 0.02F;

    stopActions();
    // The distance is measured from where the row stands now, so a move that was cut short leaves
    // no lasting error.
    run(act::moveBy(time, {-std::abs(visibleSize().width / 2 - toWorld(label->position()).x), 0}));
    if (current_) {
        // An unfinished tint would otherwise compete with the return to white.
        current_->stopActions();
        current_->run(act::tintTo(0.1F, kWhite));
    }
    label->run(act::tintTo(time * 2 / 3, kCurrentColor));
    current_ = label;
}

}  // namespace zorbi
