#include "app/SpeechDetails.h"

#include <rapidjson/document.h>

namespace zorbi {
namespace {

/// The member of an object; the null value when there is no such object or member.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value kNothing;
    if (!object.IsObject()) return kNothing;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? kNothing : found->value;
}

/// A damaged element still gives a word, so that the others keep their places.
SpeechDetails::Word readWord(const rapidjson::Value& element) {
    SpeechDetails::Word word;
    if (const auto& type = member(element, "dp_type"); type.IsInt()) word.type = type.GetInt();
    if (const auto& text = member(element, "char"); text.IsString()) {
        word.text.assign(text.GetString(), text.GetStringLength());
    }
    return word;
}

}  // namespace

SpeechDetails SpeechDetails::parse(const std::string& json, bool valid) {
    if (!valid) return {Status::NotValid};

    rapidjson::Document document;
    // Without recursion, so that no depth of nesting can use up the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError()) return {Status::Unreadable};
    if (!document.IsObject()) return {};

    SpeechDetails details{Status::Read};
    if (const auto& elements = member(member(document, "result"), "details"); elements.IsArray()) {
        for (const auto& element : elements.GetArray()) details.words.push_back(readWord(element));
    }
    return details;
}

}  // namespace zorbi
