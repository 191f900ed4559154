#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace zorbi {

struct Stroke {
    /// Half the drawn line's thickness, and how far the finger may stray. Above 0.
    float tolerance = 0;
    /// In writing order; never empty.
    std::vector<engine::Vec2> points;
};

/// The tolerance that goes with a line width of the stroke data.
constexpr float sureWidth(float width) { return (width - 40) / 2; }

/// The strokes of a letter name such as "b_max", from the lower left corner of its pictures. Throws unless there is at
/// least one and all of them can be traced.
std::vector<Stroke> analyzeJson(const std::string& file, const std::string& letterName);

}  // namespace zorbi
