#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

/// Where the boards and places of the spelling pages stand on a screen of a given size, in points and in order.
namespace zorbi::tileLayout {

using engine::Size;
using engine::Vec2;

inline constexpr std::size_t kMostWords = 12;
/// Up to this many words have a slot each; more are set in rows over underscores.
inline constexpr std::size_t kMostSlots = 3;

/// Heights in percent.
inline constexpr float kSentenceY = 47.5F;
inline constexpr float kLetterRowY = 44.7F;
/// From one row of prompt words, or of the underscores under them, to the next.
inline constexpr float kPromptRowPitch = 120;

/// Rows of three from the top, a shorter last row centred.
std::vector<Vec2> wordBoards(std::size_t words, Size screen);
std::vector<Vec2> wordSlots(std::size_t words, Size screen);
/// Rows of five that start where the centred first one does.
std::vector<Vec2> promptWords(const std::vector<float>& widths, Size screen);

struct LetterRow {
    /// Below 1 when the row would not fit otherwise.
    float scale = 1;
    std::vector<Vec2> positions;
};
LetterRow letterRow(const std::vector<float>& widths, Size screen);
/// A board for each gap; a single gap has a second one for its decoy.
std::vector<Vec2> letterBoards(std::size_t gaps, Size screen);

}  // namespace zorbi::tileLayout
