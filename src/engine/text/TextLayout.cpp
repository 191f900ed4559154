#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

/// Half the height of a capital, in font sizes: the baseline lies this far below the middle of its line.
constexpr float kBaselineDrop = 0.345F;
/// A wrapping width worked out from the text's own width may be off by a rounding error.
constexpr float kWrapTolerance = 0.01F;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000'; }

/// For each character, whether a line may end after it.
std::vector<bool> findBreaks(std::u32string_view text, const TextStyle& style) {
    std::vector<bool> breaks(text.size(), true);
    if (style.breaksInWords || style.wrapWidth <= 0) return breaks;

    static std::once_flag ready;
    std::call_once(ready, init_linebreak);
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> verdicts(text.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "en", verdicts.data());
    for (std::size_t i = 0; i < text.size(); ++i) breaks[i] = verdicts[i] != LINEBREAK_NOBREAK;
    return breaks;
}

class Typesetter {
public:
    Typesetter(std::u32string_view text, const Font& font, const TextStyle& style)
        : text_(text), font_(font), style_(style), breaks_(findBreaks(text, style)) {}

    TextLayout layOut(float lineHeight) const {
        const std::vector<Line> lines = breakLines();
        TextLayout layout{.size = {boxWidth(lines), lineHeight * static_cast<float>(lines.size())},
                          .lineCount = static_cast<int>(lines.size())};
        float baseline = layout.size.height - lineHeight / 2 - kBaselineDrop * style_.size;
        for (const Line line : lines) {
            float x = indent(line, layout.size.width);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                layout.letters.push_back({&font_.glyph(text_[i]), {x, baseline}});
                x += advance(i);
            }
            baseline -= lineHeight;
        }
        return layout;
    }

private:
    bool wraps() const { return style_.wrapWidth > 0; }
    float advance(std::size_t index) const { return font_.glyph(text_[index]).advance * style_.size; }

    float widthOf(Line line) const {
        float width = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) width += advance(i);
        return width;
    }

    /// Always past `begin`. Blanks may hang over the edge, and a word wider than a whole line is cut.
    std::size_t endOfLine(std::size_t begin) const {
        float width = 0;
        std::size_t lastBreak = begin;
        for (std::size_t i = begin; i < text_.size(); ++i) {
            if (text_[i] == U'\n') return i + 1;
            width += advance(i);
            const bool overflows = wraps() && width > style_.wrapWidth + kWrapTolerance;
            if (overflows && i > begin && !isBlank(text_[i])) return lastBreak > begin ? lastBreak : i;
            if (breaks_[i]) lastBreak = i + 1;
        }
        return text_.size();
    }

    std::vector<Line> breakLines() const {
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < text_.size(); begin = lines.back().end) {
            lines.push_back({begin, endOfLine(begin)});
        }
        if (text_.ends_with(U'\n')) lines.push_back({text_.size(), text_.size()});
        return lines;
    }

    float boxWidth(const std::vector<Line>& lines) const {
        if (wraps()) return style_.wrapWidth;
        float widest = 0;
        for (const Line line : lines) widest = std::max(widest, widthOf(line));
        return widest;
    }

    float indent(Line line, float width) const {
        if (style_.align == Align::Left) return 0;
        while (line.end > line.begin && isBlank(text_[line.end - 1])) --line.end;
        const float room = width - widthOf(line);
        return style_.align == Align::Centre ? room / 2 : room;
    }

    std::u32string_view text_;
    const Font& font_;
    const TextStyle& style_;
    std::vector<bool> breaks_;
};

}  // namespace

TextLayout layOutText(std::u32string_view text, const Font& font, const TextStyle& style, float lineHeight) {
    if (text.empty()) return {.size = {std::max(style.wrapWidth, 0.0F), 0}};
    return Typesetter(text, font, style).layOut(lineHeight);
}

}  // namespace engine
