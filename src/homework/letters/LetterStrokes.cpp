#include "homework/letters/LetterStrokes.h"

#include <rapidjson/document.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace zorbi {
namespace {

using engine::logDebug;
using Json = rapidjson::Value;

const Json* member(const Json& object, const std::string& key) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(key.c_str());
    return found == object.MemberEnd() ? nullptr : &found->value;
}

/// Numbers are written as texts.
float number(const Json& text) {
    const float value = text.IsString() ? engine::Value(text.GetString()).asFloat() : NAN;
    if (!std::isfinite(value)) throw std::runtime_error("a stroke holds an unreadable number");
    return value;
}

engine::Vec2 readPoint(const Json& point) {
    if (!point.IsObject()) throw std::runtime_error("a stroke holds an unreadable point");
    const Json* x = member(point, "p_x");
    const Json* y = member(point, "p_y");
    return {x ? number(*x) : 0, y ? number(*y) : 0};
}

Stroke readStroke(const Json& step, int stepNumber) {
    if (step.Size() < 2) throw std::runtime_error(fmt::format("step_{} has no points", stepNumber));
    const float width = number(step[0]);
    logDebug("--第{}笔画线宽{:f}", stepNumber, width);

    Stroke stroke{.tolerance = sureWidth(width)};
    if (stroke.tolerance <= 0) throw std::runtime_error(fmt::format("step_{} is not wider than 40", stepNumber));
    for (rapidjson::SizeType i = 1; i < step.Size(); ++i) {
        const auto& point = stroke.points.emplace_back(readPoint(step[i]));
        logDebug("--控制点坐标x={:f},y={:f}", point.x, point.y);
    }
    logDebug("--第{}笔画结束", stepNumber);
    return stroke;
}

rapidjson::Document readDocument(const std::string& file) {
    const std::string text = engine::files::read(file).value_or("");
    if (text.empty()) {
        logDebug("analyzeJson getStringFromFile {} fail", file);
        throw std::runtime_error("cannot read " + file);
    }
    logDebug("{}", text);

    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        logDebug("analyzeJson ---> GetParseError {}\n", static_cast<int>(document.GetParseError()));
        throw std::runtime_error("cannot parse " + file);
    }
    return document;
}

}  // namespace

std::vector<Stroke> analyzeJson(const std::string& file, const std::string& letterName) {
    const rapidjson::Document document = readDocument(file);
    std::vector<Stroke> strokes;
    if (const Json* steps = member(document, letterName)) {
        for (int n = 1; const Json* step = member(*steps, fmt::format("step_{}", n)); ++n) {
            if (step->IsArray()) strokes.push_back(readStroke(*step, n));
        }
    }
    if (strokes.empty()) throw std::runtime_error("no strokes for " + letterName);
    return strokes;
}

}  // namespace zorbi
