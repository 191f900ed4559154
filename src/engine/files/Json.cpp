#include "engine/files/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine::files {
namespace {

/// Whatever lies deeper reads as null, so that no file can exhaust the stack.
constexpr int kMaxDepth = 64;

std::string textOf(const rapidjson::Value& json) { return {json.GetString(), json.GetStringLength()}; }

Value convert(const rapidjson::Value& json, int depth) {
    if (json.IsNull() || depth > kMaxDepth) return {};
    if (json.IsBool()) return json.GetBool();
    if (json.IsInt()) return json.GetInt();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return textOf(json);
    if (json.IsArray()) {
        ValueList list;
        for (const auto& element : json.GetArray()) list.push_back(convert(element, depth + 1));
        return list;
    }
    ValueMap map;
    for (const auto& member : json.GetObject()) map.emplace(textOf(member.name), convert(member.value, depth + 1));
    return map;
}

}  // namespace

ParsedJson parseJson(std::string_view text) {
    rapidjson::Document document;
    // A stray byte is refused here, as in a property list, rather than shown as a strange letter later.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) return {.error = document.GetParseError()};
    return {.root = convert(document, 0)};
}

Value readJson(const std::string& name) {
    const std::optional<std::string> text = read(name);
    if (!text) {
        logDebug("there is no JSON file {}", name);
        return {};
    }
    ParsedJson json = parseJson(*text);
    if (json.error != 0) {
        logError("cannot read the JSON file {}: {}", name,
                 rapidjson::GetParseError_En(static_cast<rapidjson::ParseErrorCode>(json.error)));
    }
    return std::move(json.root);
}

}  // namespace engine::files
