#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;
struct GlyphPicture;
struct TextLayout;

/// A text, anchored at its centre. Its size is right straight after any change; while it wraps, its width is the
/// wrapping width. An empty text has no height.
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
    /// 1.15 font sizes in every font until it is set. The letters sit in the middle of their line.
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
    /// Sets something that the layout depends on.
    template <class T>
    void change(T& setting, T value);
    const TextLayout& layout() const;

    std::string text_;
    std::u32string characters_;
    TextStyle style_;
    const Font& font_;
    std::optional<float> lineHeight_;
    std::vector<std::optional<Color>> letterColors_;
    mutable std::unique_ptr<TextLayout> layout_;  // Null until it is needed again.
    std::vector<GlyphPicture> pictures_;          // One for each letter, at `pixelSize_`; empty until drawn.
    int pixelSize_ = 0;
};

}  // namespace engine
