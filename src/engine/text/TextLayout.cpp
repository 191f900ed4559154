#include "engine/text/TextLayout.h"

#include <unicode/ubrk.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"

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

/// A text as ICU reads it, and where each of its characters starts in that.
struct Utf16Text {
    std::u16string units;
    std::vector<std::int32_t> starts;  ///< One for each character, and the end.

    explicit Utf16Text(std::u32string_view text) {
        constexpr char32_t kFirstPaired = 0x10000;
        units.reserve(text.size());
        starts.reserve(text.size() + 1);
        for (char32_t code : text) {
            starts.push_back(static_cast<std::int32_t>(units.size()));
            // A lone surrogate or a number beyond Unicode is no character: ICU reads one unit of U+FFFD, as the
            // letter shows one sign, so that the offsets stay in step.
            if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = U'\uFFFD';
            if (code < kFirstPaired) {
                units += static_cast<char16_t>(code);
            } else {
                units += static_cast<char16_t>(0xD800 | (code - kFirstPaired) >> 10);
                units += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
            }
        }
        starts.push_back(static_cast<std::int32_t>(units.size()));
    }
};

/// Said once: without ICU, lines break at blanks and every character stands alone.
void reportFailure(UErrorCode status) {
    static bool reported = false;
    if (!std::exchange(reported, true)) logError("cannot find where lines break: {}", u_errorName(status));
}

/// Opening one reads its rules, so each kind is opened once and kept; layout runs on the drawing thread only.
UBreakIterator* openIterator(UBreakIteratorType type) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* iterator = ubrk_open(type, "en", nullptr, 0, &status);
    if (U_SUCCESS(status)) return iterator;
    reportFailure(status);
    ubrk_close(iterator);
    return nullptr;
}

/// For each character, whether the iterator finds a boundary after it; nothing when ICU fails.
std::optional<std::vector<bool>> boundariesAfter(UBreakIterator* iterator, const Utf16Text& text) {
    if (!iterator || text.units.size() > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, text.units.data(), static_cast<std::int32_t>(text.units.size()), &status);
    if (U_FAILURE(status)) {
        reportFailure(status);
        return std::nullopt;
    }
    std::vector<bool> after(text.starts.size() - 1);
    std::size_t character = 0;
    for (std::int32_t boundary = ubrk_next(iterator); boundary != UBRK_DONE; boundary = ubrk_next(iterator)) {
        while (text.starts[character + 1] < boundary) ++character;
        if (text.starts[character + 1] == boundary) after[character] = true;
    }
    return after;
}

/// For each character, whether a grapheme cluster ends after it: a letter with its marks, a flag or an emoji
/// sequence is one cluster, and no line ends inside one.
std::vector<bool> findClusterEnds(const Utf16Text& text) {
    static UBreakIterator* const clusters = openIterator(UBRK_CHARACTER);
    return boundariesAfter(clusters, text).value_or(std::vector<bool>(text.starts.size() - 1, true));
}

/// For each character, whether a line may end after it.
std::vector<bool> findBreaks(std::u32string_view text, const Utf16Text& units, const std::vector<bool>& clusterEnds,
                             const TextStyle& style) {
    if (style.breaksInWords) return clusterEnds;
    static UBreakIterator* const lines = openIterator(UBRK_LINE);
    std::vector<bool> breaks(text.size());
    const auto opportunities = boundariesAfter(lines, units);
    for (std::size_t i = 0; i < text.size(); ++i) {
        breaks[i] = (opportunities ? (*opportunities)[i] : isBlank(text[i])) && clusterEnds[i];
    }
    return breaks;
}

class Typesetter {
public:
    Typesetter(std::u32string_view text, const Font& font, const TextStyle& style) : text_(text), style_(style) {
        glyphs_.reserve(text.size());
        for (const char32_t character : text) glyphs_.push_back(&font.glyph(character));
        // Without wrapping, lines end only after line breaks.
        if (!wraps()) return;
        const Utf16Text units(text);
        clusterEnds_ = findClusterEnds(units);
        breaks_ = findBreaks(text, units, clusterEnds_, style);
    }

    TextLayout layOut(float lineHeight) const {
        const std::vector<Line> lines = breakLines();
        TextLayout layout{.size = {boxWidth(lines), lineHeight * static_cast<float>(lines.size())},
                          .lineCount = static_cast<int>(lines.size())};
        layout.letters.reserve(text_.size());
        float baseline = layout.size.height - lineHeight / 2 - kBaselineDrop * style_.size;
        for (const Line line : lines) {
            float x = indent(line, layout.size.width);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                layout.letters.push_back({glyphs_[i], {x, baseline}});
                x += advance(i);
            }
            baseline -= lineHeight;
        }
        return layout;
    }

private:
    bool wraps() const { return style_.wrapWidth > 0; }
    float advance(std::size_t index) const { return glyphs_[index]->advance * style_.size; }

    float widthOf(Line line) const {
        float width = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) width += advance(i);
        return width;
    }

    /// Always past `begin`. Blanks may hang over the edge, and a word wider than a whole line is cut between its
    /// clusters; a cluster wider than a line has one of its own.
    std::size_t endOfLine(std::size_t begin) const {
        float width = 0;
        std::size_t lastBreak = begin;
        std::size_t clusterStart = begin;
        for (std::size_t i = begin; i < text_.size(); ++i) {
            if (text_[i] == U'\n') return i + 1;
            if (!wraps()) continue;
            if (i > begin && clusterEnds_[i - 1]) clusterStart = i;
            width += advance(i);
            const bool overflows = width > style_.wrapWidth + kWrapTolerance;
            if (overflows && clusterStart > begin && !isBlank(text_[i])) {
                return lastBreak > begin ? lastBreak : clusterStart;
            }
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
    const TextStyle& style_;
    std::vector<const Glyph*> glyphs_;  ///< One for each character.
    std::vector<bool> clusterEnds_;     ///< Empty unless the text wraps, like `breaks_`.
    std::vector<bool> breaks_;
};

}  // namespace

TextLayout layOutText(std::u32string_view text, const Font& font, const TextStyle& style, float lineHeight) {
    if (text.empty()) return {.size = {std::max(style.wrapWidth, 0.0F), 0}};
    return Typesetter(text, font, style).layOut(lineHeight);
}

}  // namespace engine
