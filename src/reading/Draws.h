#pragma once

#include <string>
#include <vector>

// The reading games' random choices.

namespace zorbi::reading {

/// Removes a random element, of which there must be one, and returns it.
std::string takeAtRandom(std::vector<std::string>& names);

/// Indices of the items shown to the left and to the right of the picture.
struct Sides {
    std::size_t left;
    std::size_t right;
};

/// The current item on one side and any other on the other. `count` is at least 2.
Sides drawSides(std::size_t current, std::size_t count);

/// Deals the card game's levels. Names that the child has not seen yet come before those of earlier levels.
class CardDealer {
public:
    CardDealer() = default;
    explicit CardDealer(std::vector<std::string> names) : undealt_(std::move(names)) {}

    /// A shuffled deck with two cards for each of `pairs` names. The dealer must have that many.
    std::vector<std::string> toCreateNameOrder(std::size_t pairs);
    /// The names of the last deck, once each.
    const std::vector<std::string>& levelNames() const { return level_; }

private:
    std::vector<std::string> undealt_;
    std::vector<std::string> level_;
    std::vector<std::string> used_;
};

}  // namespace zorbi::reading
