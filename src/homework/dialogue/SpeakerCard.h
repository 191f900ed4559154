#pragma once

#include <optional>
#include <string>

#include "shared/Screen.h"

namespace zorbi {

/// How a line's bubble is chosen and filled.
struct BubbleStyle {
    /// The longest lines, in bytes, of the small and of the single bubble. Longer ones get the double.
    std::size_t smallUpTo = 9;
    std::size_t singleUpTo = 25;
    /// The characters in a row of text. With none, the text is fitted by its measure and the bubble may grow.
    std::optional<int> columns = 28;
};

/// One line of a chat: the speaker's head, a bubble with the words, and a sound icon. The child's card has a yellow
/// bubble on its left; any other has a white one on its right.
class SpeakerCard final : public Sprite {
public:
    struct Content {
        /// A file; with none, the child's own photo in a ring.
        std::optional<std::string> avatar;
        bool isChilds = false;
        std::string words;
        /// Stands in for the words until they are revealed.
        std::optional<std::string> prompt;
    };

    SpeakerCard(Content content, const BubbleStyle& style);

    bool isChilds() const { return content_.isChilds; }
    Label& label() const { return *label_; }
    /// For a point of the parent's space.
    bool isBubbleAt(Vec2 point) const;

    /// The icon's waves move.
    void sonudAciton();
    /// They stand still: lit while the child may tap to hear the line, else grey.
    void restIcon();
    /// The line is over: the bubble turns white and the icon grey.
    void resetAudioBoard();
    /// Puts the words in place of the prompt, coloured by the last recording.
    void reveal();
    void shake();

private:
    void showOwnPhoto();
    void fill(const std::string& text);
    std::string boardFile() const;

    Content content_;
    BubbleStyle style_;
    bool childsTurn_;
    Ref<NinePatch> bubble_;
    Ref<Label> label_;
    Ref<Sprite> icon_;
};

}  // namespace zorbi
