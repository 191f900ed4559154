#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// A font file or a system font's name. An unknown one falls back, and Chinese shows under every name.
    std::string font;
    float size = 12;
    Color color = kWhite;
    Align align = Align::Left;
    /// 0 does not wrap.
    float wrapWidth = 0;
    /// Lines also break where there is no blank.
    bool breaksInWords = false;
};

/// A text, anchored at its centre. Its size is right straight after any change; while it wraps, its width is the
/// wrapping width.
class Label : public Node {
public:
    static Ref<Label> create(std::string text, TextStyle style) {
        return make<Label>(std::move(text), std::move(style));
    }
    Label(std::string text, TextStyle style);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    /// The colour of every letter that has none of its own. The node's colour multiplies it.
    void setTextColor(Color color);
    void setFontSize(float size);
    void setAlign(Align align);
    void setWrapWidth(float width);
    void setBreaksInWords(bool breaks);
    float lineHeight() const;
    void setLineHeight(float height);

    Size size() const override;
    int lineCount() const;

    // Letters are counted by character, blanks and line breaks included.
    std::size_t letterCount() const;
    /// The letter's picture in the label's own space; nothing for a blank or an index past the end.
    std::optional<Rect> letterBox(std::size_t index) const;
    /// Takes the place of the text colour until the text changes. An index past the end is ignored.
    void setLetterColor(std::size_t index, Color color);
    Color letterColor(std::size_t index) const;

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace engine
