/*
 * Lays out a word as a row of labels and gaps, tracks which tile fills which gap, and finally
 * takes the tiles and a mark into the row. Elements are placed from left to right in unscaled
 * units, and the whole row is then scaled and centred.
 */
#include "QJ_201802NewExercise/WordRow.h"

#include <algorithm>

#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

Gap::Gap(const std::string& hint) : Sprite(paper::fixedPicture("c_s_y_l.png")->frame()) {
    setName("circle_empty");
    hint_ = add(Label::create(hint, {paper::kFont, 60, {224, 224, 224}}), {.at = centre(), .name = "hint"});
}

void Gap::fill(LetterTile& tile) {
    tile_ = &tile;
    setName("circle_full");
    // A fade-in still waiting from vacate would otherwise bring the hint back under the new tile.
    hint_->stopActions();
    hint_->run(act::fadeOut(0.5F));
}

void Gap::vacate(float wait, float fadeTime) {
    tile_ = nullptr;
    setName("circle_empty");
    hint_->stopActions();
    hint_->run(act::sequence(act::delay(wait), act::fadeIn(fadeTime)));
}

WordRow::WordRow(const std::vector<WordPart>& parts, bool showsHints)
    : spacing_((paper::fitWidth() - 946 * fitFactor()) / 12) {
    std::string letters;
    // Joins neighbouring given parts into one label. The parts "s", "t", a lacking "o" and "p"
    // become the label "st", a gap and the label "p". An empty run adds nothing, so adjoining gaps
    // get no extra spacing.
    const auto appendLetters = [&] {
        if (letters.empty()) return;
        const auto label = Label::create(std::exchange(letters, {}), {paper::kFont, 60, paper::kInk});
        label->setName("isLabal");
        append(label);
    };
    for (const WordPart& part : parts) {
        if (part.lack) {
            appendLetters();
            append(gaps_.emplace_back(make<Gap>(showsHints ? part.word : "")));
        } else {
            letters += part.word;
        }
    }
    appendLetters();
    // The scale must be set before centring, which multiplies the row width by it.
    setScale(fitFactor());
    centreInColumn();
}

void WordRow::append(const Ref<Node>& element) {
    // The width never includes trailing spacing. With spacing 10, elements of 100 and 50 start at
    // 0 and 110, and the row ends at 160.
    const float x = children().empty() ? 0 : rowWidth_ + spacing_;
    add(element, {.at = Vec2{x, 0}, .anchor = anchor::left});
    rowWidth_ = x + element->width();
}

void WordRow::centreInColumn() { setPosition(paper::fitPoint(0.5F, 0.5F) - Vec2{rowWidth_ * scale() / 2, 0}); }

Gap* WordRow::gapOf(const LetterTile* tile) const {
    const auto found = std::find_if(gaps_.begin(), gaps_.end(), [tile](Gap* gap) { return gap->tile() == tile; });
    return found == gaps_.end() ? nullptr : found->get();
}

void WordRow::showRorW(Sprite& mark) {
    // The tiles join the row so as to move with it; one may still be flying.
    for (const auto& gap : gaps_) {
        // Each gap must hold a tile here. Stopping its flight keeps the old movement from pulling
        // it off the gap.
        gap->tile()->stopActions();
        gap->tile()->moveToParent(*this, {.at = gap->boundingBox().centre(), .scale = 1});
    }
    mark.moveToParent(*this, {.at = Vec2{rowWidth_ + spacing_, 0}, .anchor = anchor::left, .scale = 1});
    rowWidth_ += spacing_ + mark.width();
    // Only ever shrinks the row: at a fit width of 800 and a row width of 1000, the limit is 0.72.
    setScale(std::min(scale(), 0.9F * paper::fitWidth() / rowWidth_));
    centreInColumn();
}

}  // namespace zorbi
