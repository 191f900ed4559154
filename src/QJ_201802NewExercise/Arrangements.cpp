/*
 * Turns random fractions into orders of answer options, and shuffles letters. The arranging
 * functions depend on their arguments alone, so the same fraction gives the same order; only the
 * letters draw their own random numbers.
 */
#include "QJ_201802NewExercise/Arrangements.h"

#include <array>

#include "engine/core/Random.h"

namespace zorbi {

namespace paper {
namespace {

using Table = std::array<Arrangement, 4>;

// Here and in the next table, entry 0 stands once in each of the four places, so an even draw of
// the row favours none for it.
const Table kFourPictures = {{{0, 3, 1, 2}, {2, 3, 1, 0}, {3, 1, 0, 2}, {2, 0, 3, 1}}};
const Table kFourToColour = {{{0, 1, 2, 3}, {3, 0, 1, 2}, {1, 2, 0, 3}, {2, 1, 3, 0}}};
const Table kTwoToColour = {{{0, 1}, {1, 0}, {0, 1}, {1, 0}}};

// Expects a fraction below 1: 0.74 of 4 gives 2, but 1 would give 4, past the end.
std::size_t oneOf(std::size_t count, double u) { return static_cast<std::size_t>(static_cast<double>(count) * u); }

}  // namespace

// With 0.59 the draw is 5 and the options swap; with 0.61 it is 6 and they keep their order.
Arrangement arrangeTwo(double u) { return oneOf(10, u) <= 5 ? Arrangement{1, 0} : Arrangement{0, 1}; }

Arrangement arrangePictures(std::size_t count, double u) {
    if (count == 2) return arrangeTwo(u);
    return count == 4 ? kFourPictures.at(oneOf(4, u)) : Arrangement{};
}

Arrangement arrangeColouring(std::size_t count, double u) {
    if (count == 2) return kTwoToColour.at(oneOf(4, u));
    return count == 4 ? kFourToColour.at(oneOf(4, u)) : Arrangement{};
}

std::vector<std::string> drawTileLetters(std::vector<std::string> missing, bool withWrongLetter) {
    // Needs at least one missing letter, or at() throws.
    if (withWrongLetter) {
        std::string wrong = missing.at(0);
        while (wrong == missing.front()) wrong = static_cast<char>('a' + oneOf(26, engine::randomFraction()));
        missing.push_back(wrong);
    }
    for (auto& letter : missing) std::swap(letter, missing.at(oneOf(missing.size(), engine::randomFraction())));
    return missing;
}

}  // namespace paper

}  // namespace zorbi
