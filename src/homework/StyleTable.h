#pragma once

#include <string_view>

#include "homework/QJ_HWBaseLayer.h"

namespace zorbi {

/// The styles that the run itself treats in a way of their own.
namespace style {
inline constexpr std::string_view kLead = "LeadLayer";
inline constexpr std::string_view kSong = "Song";
inline constexpr std::string_view kEnd = "End";
}  // namespace style

/// What a page adds to the stars possible.
enum class StarsPossible {
    One,
    /// None, unless it calls `allStarCountAdding`.
    ItsOwnCount,
};

struct PageKind {
    std::string_view style;
    Ref<QJ_HWBaseLayer> (*create)(const ValueMap& question, float delay);
    StarsPossible stars;
};

/// Null for a style that is no page.
const PageKind* findPageKind(std::string_view style);

}  // namespace zorbi
