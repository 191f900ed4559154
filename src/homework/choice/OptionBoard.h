#pragma once

#include <string>

#include "homework/choice/ChoiceData.h"
#include "shared/Screen.h"

namespace zorbi {

/// One thing to tap. The board is named "right" or "wrong".
struct OptionBoard {
    Ref<Node> board;
    /// Hidden until the board is tapped as the right answer or revealed.
    Ref<Node> highlight;
    bool right = false;
    /// The path of the option's own sound; empty for none.
    std::string sound;
};

/// The grey lettering of choice questions.
TextStyle choiceTextStyle(Align align, bool breaksInWords = false);

// The boards come at scale 2 and at the origin. One that grows with its text grows downwards from there, so it is put
// on its slot by adding to its position.

/// A picture that cannot be loaded leaves the board empty.
OptionBoard pictureBoard(const PictureOption& option);

enum class BoardWidth { Word, Sentence };
/// A board that grows, and past its limit shrinks its text, until the text fits. `atTheLimit` is the board for a text
/// exactly as wide as the narrow one allows.
OptionBoard fittedWordBoard(const WordOption& option, BoardWidth atTheLimit);

/// The narrow board with a picture in place of a word; `option.text` is its file.
OptionBoard markBoard(const WordOption& option);

// Boards of a fixed size, with their text broken into lines of 28 characters.

OptionBoard plainWordBoard(const WordOption& option, BoardWidth width, Align align = Align::Centre);
/// On the narrow board when the text is narrow enough for it.
OptionBoard plainWordBoard(const WordOption& option);
/// The narrow board for up to 16 letters.
constexpr BoardWidth boardForLength(std::size_t length) {
    return length <= 16 ? BoardWidth::Word : BoardWidth::Sentence;
}

}  // namespace zorbi
