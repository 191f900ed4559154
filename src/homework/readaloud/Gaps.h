#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How a phonics word or sentence falls into what is shown, gaps and lines.

namespace zorbi {

/// One place of the row that the child sees.
struct RowItem {
    enum class Kind { Shown, Gap, Blank };
    Kind kind;
    /// What is shown, or what a gap stands for.
    std::string text;

    bool operator==(const RowItem&) const = default;
};

/// A letter or a group of letters.
struct WordPiece {
    std::string text;
    bool missing = false;

    bool isBlank() const { return text.empty() || text == " "; }
};

struct GappedWord {
    std::vector<RowItem> row;
    /// The missing pieces, with a "_" for each piece between them: "c_t".
    std::string answer;
};

enum class Blanks {
    /// A blank is a piece like any other.
    AsLetters,
    /// It is never missing, and it ends no gap.
    AsSpacing,
};
GappedWord findWordGaps(const std::vector<WordPiece>& pieces, Blanks blanks);

/// One item for each character, and one gap for each run of "_".
std::vector<RowItem> findSentenceGaps(const std::string& text);

struct PieceWidth {
    float width = 0;
    bool blank = false;
};

/// The pieces from `begin` up to, but without, `end`.
struct PieceRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const PieceRange&) const = default;
};

/// Lines narrower than `width`. The blank at a break belongs to no line; a word too wide for one is cut.
std::vector<PieceRange> breakLines(const std::vector<PieceWidth>& pieces, float width);

}  // namespace zorbi
