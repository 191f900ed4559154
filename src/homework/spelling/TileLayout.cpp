/*
 * Computes centre points for boards, slots, prompt words and letters from counts, widths and the
 * screen size, without keeping any state. Evenly spaced things go through columnX, things of
 * differing width through rowWidth and appendRow. Results come in reading order, so index i
 * belongs to the i-th word, letter or board. Heights grow upwards.
 */
#include "homework/spelling/TileLayout.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

namespace zorbi::tileLayout {
namespace {

// Heights, and the pitches of the word boards, are in percent.

constexpr std::size_t kWordBoardsPerRow = 3;
// Four rows of three hold the 12 words of kMostWords. A larger limit needs more rows here, or at()
// throws.
constexpr std::array kWordBoardRows{35.2F, 28.2F, 21.2F, 14.2F};
constexpr float kWordBoardPitch = 30;
constexpr float kTwoWordsPitch = 36;
constexpr float kSlotY = 44.4F;

constexpr std::size_t kPromptsPerRow = 5;
constexpr float kPromptSpacing = 25;
/// Of the first row above the sentence, by the number of full rows.
constexpr std::array kPromptLift{0.0F, 78.0F, 120.0F};

constexpr float kLetterSpacing = 6;
constexpr std::size_t kLetterBoardsPerRow = 6;
constexpr float kOnlyLetterBoardRow = 32.8F;
constexpr std::array kLetterBoardRows{37.5F, 29.6F, 21.6F};
constexpr float kDecoyClearance = 40;

float heightAt(float percent, Size screen) { return screen.height * percent / 100; }

/// The x of one of `count` evenly spaced things that are centred together.
float columnX(std::size_t column, std::size_t count, float pitch, Size screen) {
    // Three things at a pitch of 100 on a width of 600 stand at 200, 300 and 400; two stand at 250
    // and 350. The count must be at least 1, since count - 1 is unsigned.
    return screen.width / 2 + (static_cast<float>(column) - static_cast<float>(count - 1) / 2) * pitch;
}

float rowWidth(std::span<const float> widths, float spacing) {
    // Starting at minus one spacing leaves gaps just between the things: widths 100 and 50 with
    // spacing 25 give -25 + 125 + 75 = 150 + 25 = 175.
    return std::accumulate(widths.begin(), widths.end(), -spacing,
                           [spacing](float sum, float width) { return sum + spacing + width; });
}

void appendRow(std::vector<Vec2>& centres, std::span<const float> widths, float spacing, Vec2 start) {
    for (const float width : widths) {
        centres.push_back({start.x + width / 2, start.y});
        start.x += width + spacing;
    }
}

}  // namespace

std::vector<Vec2> wordBoards(std::size_t words, Size screen) {
    const float pitch = screen.width * (words == 2 ? kTwoWordsPitch : kWordBoardPitch) / 100;
    std::vector<Vec2> boards;
    for (std::size_t word = 0; word < words; ++word) {
        const std::size_t row = word / kWordBoardsPerRow;
        // Five words give a row of three and a row of two, the latter centred by its own count.
        // The wider pitch for two applies to a question of two words, not to such a rest row.
        const std::size_t inRow = std::min(kWordBoardsPerRow, words - row * kWordBoardsPerRow);
        boards.push_back(
            {columnX(word % kWordBoardsPerRow, inRow, pitch, screen), heightAt(kWordBoardRows.at(row), screen)});
    }
    return boards;
}

std::vector<Vec2> wordSlots(std::size_t words, Size screen) {
    std::vector<Vec2> slots = wordBoards(words, screen);
    // All slots share one height, so this suits counts that fill a single row, up to kMostSlots.
    for (Vec2& slot : slots) slot.y = heightAt(kSlotY, screen);
    return slots;
}

std::vector<Vec2> promptWords(const std::vector<float>& widths, Size screen) {
    const auto rowFrom = [&widths](std::size_t first) {
        return std::span(widths).subspan(first, std::min(kPromptsPerRow, widths.size() - first));
    };
    const float left = (screen.width - rowWidth(rowFrom(0), kPromptSpacing)) / 2;
    // Twelve words start 120 above the sentence height and follow at 0 and -120; seven start at 78
    // and continue at -42. Fifteen or more would run past the table and throw.
    float y = heightAt(kSentenceY, screen) + kPromptLift.at(widths.size() / kPromptsPerRow);

    std::vector<Vec2> prompts;
    for (std::size_t first = 0; first < widths.size(); first += kPromptsPerRow) {
        // Long words under short ones would run off the screen; such a row is centred by itself.
        const float room = screen.width - rowWidth(rowFrom(first), kPromptSpacing);
        // On a width of 1000, a first row of 600 starts at 200. A second row of 900 leaves room
        // for 100, less than 200, so it starts at 50.
        appendRow(prompts, rowFrom(first), kPromptSpacing, {left < 0 || left > room ? room / 2 : left, y});
        y -= kPromptRowPitch;
    }
    return prompts;
}

LetterRow letterRow(const std::vector<float>& widths, Size screen) {
    // Counts a spacing at both ends as well as between the letters. Nine letters of 125 on a width
    // of 960 have room for 900 and need 1125, so the scale is 0.8 and the row starts at 6.
    // Spacings are not scaled, and the caller has to apply the scale to the letters.
    const float room = screen.width - static_cast<float>(widths.size() + 1) * kLetterSpacing;
    const float needed = rowWidth(widths, 0);
    LetterRow row{.scale = needed > room && room > 0 ? room / needed : 1};

    std::vector<float> scaled = widths;
    for (float& width : scaled) width *= row.scale;
    appendRow(row.positions, scaled, kLetterSpacing,
              {(screen.width - rowWidth(scaled, kLetterSpacing)) / 2, heightAt(kLetterRowY, screen)});
    return row;
}

std::vector<Vec2> letterBoards(std::size_t gaps, Size screen) {
    const std::size_t count = gaps == 1 ? 2 : gaps;
    const float pitch = screen.width / (kLetterBoardsPerRow + 1) + (gaps == 1 ? kDecoyClearance : 0);
    std::vector<Vec2> boards;
    for (std::size_t board = 0; board < count; ++board) {
        const std::size_t row = std::min(board / kLetterBoardsPerRow, kLetterBoardRows.size() - 1);
        const float y = count <= kLetterBoardsPerRow ? kOnlyLetterBoardRow : kLetterBoardRows.at(row);
        // The last row takes all that are left, and closes up so that each stays within reach.
        const std::size_t before = row * kLetterBoardsPerRow;
        const bool overfull = row + 1 == kLetterBoardRows.size() && count - before > kLetterBoardsPerRow;
        // A second row keeps the columns of a full one: with eight gaps, boards seven and eight
        // stand under the first two. With 20 gaps the third row takes eight, a ninth of the width
        // apart.
        const std::size_t columns = overfull ? count - before : std::min(count, kLetterBoardsPerRow);
        const float step = overfull ? screen.width / static_cast<float>(columns + 1) : pitch;
        boards.push_back({columnX(board - before, columns, step, screen), heightAt(y, screen)});
    }
    return boards;
}

}  // namespace zorbi::tileLayout
