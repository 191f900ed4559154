/*
 * Turns one letter's entry in a JSON file into strokes that can be traced. The file is read and
 * parsed, the entry's steps are taken in rising order, and each list among them becomes a
 * tolerance with its points. Problems with the file, a width or a point are thrown as exceptions,
 * so the caller gets a full result or none.
 */
#include "homework/letters/LetterStrokes.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace zorbi {
namespace {

using engine::logDebug;
using engine::Value;

// Gives null both for a missing key and for a value that is no map. The pointer leads into
// `object`, which must outlive it.
const Value* member(const Value& object, const std::string& key) {
    return object.isMap() && object.asMap().contains(key) ? &object.at(key) : nullptr;
}

/// Numbers are written as texts.
float number(const Value& text) {
    // Anything but a text becomes NaN, so the test below refuses it together with infinite values.
    const float value = text.isString() ? text.asFloat() : NAN;
    if (!std::isfinite(value)) throw std::runtime_error("a stroke holds an unreadable number");
    return value;
}

// A missing coordinate counts as 0, but one that is present and unreadable throws.
engine::Vec2 readPoint(const Value& point) {
    if (!point.isMap()) throw std::runtime_error("a stroke holds an unreadable point");
    const Value* x = member(point, "p_x");
    const Value* y = member(point, "p_y");
    return {x ? number(*x) : 0, y ? number(*y) : 0};
}

Stroke readStroke(const engine::ValueList& step, int stepNumber) {
    // The first entry is the line width and the rest are points, so fewer than two leave nothing
    // to trace.
    if (step.size() < 2) throw std::runtime_error(fmt::format("step_{} has no points", stepNumber));
    const float width = number(step.front());
    logDebug("--第{}笔画线宽{:f}", stepNumber, width);

    // A width of 60 gives a tolerance of (60 - 40) / 2 = 10.
    Stroke stroke{.tolerance = sureWidth(width)};
    if (stroke.tolerance <= 0) throw std::runtime_error(fmt::format("step_{} is not wider than 40", stepNumber));
    for (std::size_t i = 1; i < step.size(); ++i) {
        const auto& point = stroke.points.emplace_back(readPoint(step[i]));
        logDebug("--控制点坐标x={:f},y={:f}", point.x, point.y);
    }
    logDebug("--第{}笔画结束", stepNumber);
    return stroke;
}

Value readLetters(const std::string& file) {
    const std::string text = engine::files::read(file).value_or("");
    if (text.empty()) {
        logDebug("analyzeJson getStringFromFile {} fail", file);
        throw std::runtime_error("cannot read " + file);
    }
    logDebug("{}", text);

    const engine::files::ParsedJson json = engine::files::parseJson(text);
    if (json.error != 0) {
        logDebug("analyzeJson ---> GetParseError {}\n", json.error);
        throw std::runtime_error("cannot parse " + file);
    }
    return json.root;
}

}  // namespace

std::vector<Stroke> analyzeJson(const std::string& file, const std::string& letterName) {
    const Value letters = readLetters(file);
    std::vector<Stroke> strokes;
    if (const Value* steps = member(letters, letterName)) {
        // Counting ends at the first missing number: after step_1 and step_2, a step_4 is never
        // reached. A step that is no list is passed over and the count goes on.
        for (int n = 1; const Value* step = member(*steps, fmt::format("step_{}", n)); ++n) {
            if (step->isList()) strokes.push_back(readStroke(step->asList(), n));
        }
    }
    if (strokes.empty()) throw std::runtime_error("no strokes for " + letterName);
    return strokes;
}

}  // namespace zorbi
