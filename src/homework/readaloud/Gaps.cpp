/*
 * Splits words and sentences into shown pieces, gaps and blanks, and breaks a row of pieces into
 * lines by width. No state is kept between calls.
 */
#include "homework/readaloud/Gaps.h"

#include <optional>
#include <utility>

#include "engine/core/Utf8.h"

namespace zorbi {

using enum RowItem::Kind;

GappedWord findWordGaps(const std::vector<WordPiece>& pieces, Blanks blanks) {
    GappedWord word;
    std::string run;
    bool inRun = false;
    std::optional<std::size_t> lastMissing;
    const auto closeRun = [&] {
        if (std::exchange(inRun, false)) word.row.push_back({Gap, std::exchange(run, {})});
    };

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const WordPiece& piece = pieces[i];
        if (blanks == Blanks::AsSpacing && piece.isBlank()) {
            word.row.push_back({Blank, piece.text});
        } else if (piece.missing) {
            // The pieces between two missing ones become underscores in the answer. In m-a-k-e
            // with a and e missing, the indices 1 and 3 leave one piece between, and the answer is
            // a_e.
            const std::size_t between = lastMissing ? i - *lastMissing - 1 : 0;
            word.answer += std::string(between, '_') + piece.text;
            if (between > 0) run.clear();
            run += piece.text;
            inRun = true;
            lastMissing = i;
        } else {
            closeRun();
            word.row.push_back({Shown, piece.text});
        }
    }
    // A gap that ends the word has no shown piece after it to close it.
    closeRun();
    return word;
}

std::vector<RowItem> findSentenceGaps(const std::string& text) {
    std::vector<RowItem> row;
    for (const std::string& character : engine::utf8::split(text)) {
        if (character != "_") {
            row.push_back({character == " " ? Blank : Shown, character});
        } else if (!row.empty() && row.back().kind == Gap) {
            row.back().text += character;
        } else {
            row.push_back({Gap, character});
        }
    }
    return row;
}

std::vector<PieceRange> breakLines(const std::vector<PieceWidth>& pieces, float width) {
    std::vector<PieceRange> lines;
    std::size_t begin = 0;
    float sum = 0;
    for (std::size_t i = 0; i < pieces.size();) {
        sum += pieces[i].width;
        // A line takes its first piece however wide that is, so every break makes progress.
        if (sum < width || i == begin) {
            ++i;
            continue;
        }
        // Take five pieces of width 10, a blank at index 2 and a line width of 35. The sum reaches
        // 40 at index 3, the search goes back to 2, and the lines are [0, 2) and [3, 5), without
        // the blank.
        std::size_t blank = i;
        while (blank > begin && !pieces[blank].blank) --blank;
        // With no blank to break at, the line ends before piece i, which is measured again on the
        // next line.
        const bool cutsWord = blank == begin;
        lines.push_back({begin, cutsWord ? i : blank});
        if (!cutsWord) i = blank + 1;
        begin = i;
        sum = 0;
    }
    // An empty row gets here too and gives the single range [0, 0).
    lines.push_back({begin, pieces.size()});
    return lines;
}

}  // namespace zorbi
