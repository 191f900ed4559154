/*
 * Makes the games' random picks by reducing a random fraction to an index. The dealer moves names
 * from the undealt list to the current level and, at the next deal, on to the used list.
 */
#include "reading/Draws.h"

#include "engine/core/Random.h"

namespace zorbi::reading {
namespace {

// A fraction of 0.7312 and a count of 5 give 7312 % 5 = 2. The count must not be 0.
std::size_t drawIndex(std::size_t count) { return static_cast<std::size_t>(engine::randomFraction() * 10000) % count; }

}  // namespace

std::string takeAtRandom(std::vector<std::string>& names) {
    const auto taken = names.begin() + static_cast<std::ptrdiff_t>(drawIndex(names.size()));
    std::string name = std::move(*taken);
    names.erase(taken);
    return name;
}

Sides drawSides(std::size_t current, std::size_t count) {
    std::size_t other = current;
    while (other == current) other = drawIndex(count);
    const bool otherOnTheLeft = static_cast<int>(engine::randomFraction() * 1000) % 2 == 1;
    return otherOnTheLeft ? Sides{other, current} : Sides{current, other};
}

std::vector<std::string> CardDealer::toCreateNameOrder(std::size_t pairs) {
    // With five names and two pairs, the third deal takes the last unseen name and one used name.
    used_.insert(used_.end(), level_.begin(), level_.end());
    level_.clear();
    while (level_.size() < pairs) level_.push_back(takeAtRandom(undealt_.empty() ? used_ : undealt_));

    std::vector<std::string> deck = level_;
    deck.insert(deck.end(), level_.begin(), level_.end());
    for (std::string& card : deck) card.swap(deck[drawIndex(deck.size())]);
    return deck;
}

}  // namespace zorbi::reading
