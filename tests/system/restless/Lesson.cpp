/*
 * Deals a lesson by shuffling a sample's list with the dice, writing it back for the library to
 * play, and returning the same items in the form that a referee checks. The list file and the
 * returned lesson are made from one drawn list, so ids, line counts and texts agree.
 */
#include "system/restless/Lesson.h"

#include <cctype>

namespace restless {

using namespace engine;

namespace {

// Adds up the "order" lists of all parts: two parts with 3 and 2 entries give 5. Without a
// "content" list the result is 0.
int countLines(const ValueMap& item) {
    std::size_t lines = 0;
    if (const Value& parts = valueOrNull(item, "content"); parts.isList()) {
        for (const Value& part : parts.asList()) {
            if (part.isMap() && part.asMap().contains("order")) lines += part.at("order").asList().size();
        }
    }
    return static_cast<int>(lines);
}

std::string inSmallLetters(std::string text) {
    // `tolower` is undefined for negative values other than EOF, hence the cast for bytes above
    // 127.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Collects strings at any depth but no map keys. Each ends in a space, so "Hi" and "Bob" give "hi
// bob ".
std::string textsOf(const Value& value) {
    std::string texts = value.isString() ? inSmallLetters(value.asString()) + ' ' : "";
    if (value.isList()) {
        for (const Value& element : value.asList()) texts += textsOf(element);
    } else if (value.isMap()) {
        for (const auto& [key, element] : value.asMap()) texts += textsOf(element);
    }
    return texts;
}

// Draws 1 to 7 items, and `all` must not be empty. After the first, each has a chance of 0.2 to
// repeat the one before.
ValueList draw(const ValueList& all, Dice& dice) {
    ValueList drawn;
    for (std::size_t left = 1 + dice.below(7); left > 0; --left) {
        ValueMap item = (!drawn.empty() && dice.chance(0.2) ? drawn.back() : dice.oneOf(all)).asMap();
        // The position makes repeats distinct: a third item of style "Listening" becomes
        // "Listening@2".
        item["topic_id"] = fmt::format("{}@{}", item["style"].asString(), drawn.size());
        drawn.emplace_back(item);
    }
    return drawn;
}

}  // namespace

// Finds a text anywhere in the item, even across neighbouring strings. An empty text is always
// found.
bool Lesson::Item::mentions(const std::string& text) const {
    return texts.find(inSmallLetters(text)) != std::string::npos;
}

Lesson Lesson::deal(testing_support::SampleStage& stage, const std::string& listFile, Dice& dice) {
    ValueMap root = files::readPropertyList(listFile);
    ValueList data = root.at("data").asList();
    const Value end = data.back();
    // The closing entry is set aside so that it can't be drawn, and goes back on at the end.
    data.pop_back();
    if (!dice.chance(0.1)) data = draw(data, dice);
    if (root.contains("paperTime") && dice.chance(0.5)) root["paperTime"] = 1;

    Lesson lesson{.paperId = root.at("paperId").asString(),
                  .paperSeconds = 60 * valueOrNull(root, "paperTime").asInt()};
    for (const Value& item : data) {
        lesson.items.push_back(
            {item.at("style").asString(), item.at("topic_id").asString(), countLines(item.asMap()), textsOf(item)});
    }
    data.push_back(end);
    root["data"] = data;
    stage.writePropertyList(listFile, root);
    return lesson;
}

}  // namespace restless
