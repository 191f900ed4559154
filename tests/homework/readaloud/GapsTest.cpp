/*
 * Checks how words and sentences are split into gaps, blanks and text, and how pieces of known
 * width are broken into lines. The results are spelled out as short strings, so that a whole row
 * or set of lines can be compared at once.
 */
#include <gmock/gmock.h>

#include "homework/readaloud/Gaps.h"

namespace {

using namespace zorbi;

/// "[at]" is a gap and "~" a blank.
std::string spell(const std::vector<RowItem>& row) {
    std::string text;
    for (const RowItem& item : row) {
        text += item.kind == RowItem::Kind::Gap     ? "[" + item.text + "]"
                : item.kind == RowItem::Kind::Blank ? "~"
                                                    : item.text;
    }
    return text;
}

// Missing pieces that touch share one gap, so "s" and "h" give "[sh]" and the answer "sh".
// Separate gaps are joined by "_" in the answer, as in "c_t". Blanks are kept as text or turned
// into spacing, depending on the second argument.
TEST(Gaps, MissingPiecesOfAWordMakeItsGapsAndItsAnswer) {
    const struct {
        std::vector<WordPiece> pieces;
        Blanks blanks;
        const char* row;
        const char* answer;
    } cases[] = {
        {{{"c", true}, {"a"}, {"t", true}}, Blanks::AsLetters, "[c]a[t]", "c_t"},
        {{{"s", true}, {"h", true}, {"ip"}}, Blanks::AsSpacing, "[sh]ip", "sh"},
        {{{"a", true}, {" "}, {"b", true}}, Blanks::AsLetters, "[a] [b]", "a_b"},
        {{{"a", true}, {" ", true}, {"b", true}}, Blanks::AsSpacing, "~[b]", "a_b"},
        {{{"c"}, {"at", true}, {" "}, {""}}, Blanks::AsSpacing, "c~~[at]", "at"},
    };
    for (const auto& each : cases) {
        const GappedWord word = findWordGaps(each.pieces, each.blanks);
        EXPECT_EQ(spell(word.row), each.row);
        EXPECT_EQ(word.answer, each.answer);
    }
}

TEST(Gaps, ASentenceFallsIntoCharactersAndRunsOfUnderscores) {
    const std::vector<RowItem> row = findSentenceGaps("_t’s 猫___");
    EXPECT_EQ(spell(row), "[_]t’s~猫[___]");
    // Two gaps, one blank and four single characters. The apostrophe and the Chinese character
    // take several bytes each but count as one item.
    EXPECT_EQ(row.size(), 7U);
}

TEST(Gaps, LinesBreakAtTheLastBlankAndOnlyOverWideWordsAreCut) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab c", "ab c|"},
        {"ab cd", "ab|cd|"},
        {"abcd ef", "abcd|ef|"},
        {"abcdefg", "abcd|efg|"},
        {"a bcdefghijk l", "a|bcde|fghi|jk l|"},
        {"W a", "W|a|"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<PieceWidth> pieces;
        // Every character is 1 wide except W, which at 9 is wider than the whole line.
        for (const char letter : text) pieces.push_back({.width = letter == 'W' ? 9.0F : 1.0F, .blank = letter == ' '});
        std::string lines;
        // A line must stay below the limit of 5: "ab c" fits with 4, while "ab cd" with 5 is
        // broken. The blank at a break is dropped. A single piece that is too wide still gets a
        // line to itself, so the breaking moves on.
        for (const PieceRange& line : breakLines(pieces, 5))
            lines += text.substr(line.begin, line.end - line.begin) + "|";
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace
