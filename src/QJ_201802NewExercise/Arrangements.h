#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zorbi {

/// The random draws of the items. Several are not uniform, and are meant to stay so.
namespace paper {

/// For each place on screen, the index of the entry that it shows.
using Arrangement = std::vector<std::size_t>;

/// Two options change places six times in ten. `u` is a random fraction, here and below.
Arrangement arrangeTwo(double u);
/// The 2 or 4 pictures to choose from; empty for any other count.
Arrangement arrangePictures(std::size_t count, double u);
/// The 2 or 4 pictures to colour, of which entry 0 is the right one; empty for any other count.
Arrangement arrangeColouring(std::size_t count, double u);

/// The missing letters in random order, if asked for with a wrong one that is never the first missing letter.
std::vector<std::string> drawTileLetters(std::vector<std::string> missing, bool withWrongLetter);

}  // namespace paper

}  // namespace zorbi
