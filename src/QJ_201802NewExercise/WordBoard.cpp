/*
 * Builds a board to suit the length of its text and shows one of two stacked sprites, plain or
 * yellow.
 */
#include "QJ_201802NewExercise/WordBoard.h"

#include "QJ_201802NewExercise/PaperLook.h"
#include "app/PersonalApi.h"

namespace zorbi {

WordBoard::WordBoard(const std::string& text) {
    // The size counts bytes: 16 still gets the word board, 17 the sentence board.
    const bool isShort = text.size() <= 16;
    plain_ = add(Sprite::require(isShort ? res::kWordBoard : res::kSentenceBoard), {.anchor = anchor::bottomLeft});
    setSize(plain_->size());
    setScale(2);
    highlight_ = add(Sprite::require(isShort ? res::kWordBoardYellow : res::kSentenceBoardYellow),
                     {.at = centre(), .visible = false});
    // The label's 0.5 cancels the board's scale of 2.
    add(Label::create(PersonalApi::labelWrap(text, 28), {paper::kFont, 60, kTextGrey, Align::Centre}),
        {.at = centre(), .scale = 0.5F});
}

void WordBoard::setChosen(bool chosen) {
    plain_->setVisible(!chosen);
    highlight_->setVisible(chosen);
}

}  // namespace zorbi
