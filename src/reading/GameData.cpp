/*
 * Locates a game's files for the current issue and turns its JSON into plain values. Both readers
 * check the type of what they find before using it. The item list skips what is not a string,
 * while a quiz question is taken whole or not at all.
 */
#include "reading/GameData.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/PersonalApi.h"
#include "engine/files/Json.h"

namespace zorbi::reading {

using engine::Value;

DataFolder::DataFolder(std::string_view gameFolder)
    : path_(fmt::format("updateRes/read_{}/intensiveReadingGame/{}", PersonalApi::qiShu, gameFolder)) {}

std::string DataFolder::audioOf(const std::string& name) const { return file(wordOf(name) + ".mp3"); }

// Without a dot, `find` gives `npos` and the whole name is kept.
std::string wordOf(const std::string& name) { return name.substr(0, name.find('.')); }

std::vector<std::string> readItemList(const std::string& path) {
    const Value root = engine::files::readJson(path);
    if (!root.isList()) return {};

    std::vector<std::string> names;
    for (const Value& element : root.asList()) {
        if (element.isString()) names.push_back(element.asString());
    }
    return names;
}

std::optional<QuizQuestion> readQuizQuestion(const std::string& path, int number) {
    constexpr int kFields = 7;
    const Value root = engine::files::readJson(path);
    if (!root.isMap()) return std::nullopt;
    const Value& entry = valueOrNull(root.asMap(), fmt::format("q{}", number));
    if (!entry.isList()) return std::nullopt;

    const engine::ValueList& fields = entry.asList();
    // The difference counts the strings before the first other value. A number at index 6 gives 6,
    // less than 7, so the question is refused; what follows the seventh field does not matter.
    if (std::ranges::find_if_not(fields, &Value::isString) - fields.begin() < kFields) return std::nullopt;
    return QuizQuestion{.questionAudio = fields[0].asString(),
                        .afterAnswerAudio = fields[1].asString(),
                        .answers = {fields[2].asString(), fields[3].asString(), fields[4].asString()},
                        .picture = fields[5].asString(),
                        .text = fields[6].asString()};
}

}  // namespace zorbi::reading
