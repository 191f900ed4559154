/*
 * Turns a dialogue item into plain structures, from the item through its parts to their lines. The
 * same set of needed keys is passed all the way down, and the first fault throws, so a caller
 * never gets half a dialogue.
 */
#include "shared/DialoguePart.h"

#include <stdexcept>

namespace zorbi {

std::vector<DialoguePart> readDialogue(const ValueMap& item, const DialogueKeys& needed) {
    std::vector<DialoguePart> parts;
    for (const Value& part : item.at("content").asList()) parts.push_back(readDialoguePart(part, needed));
    if (parts.empty()) throw std::invalid_argument("a dialogue needs a part");
    return parts;
}

DialoguePart readDialoguePart(const Value& part, const DialogueKeys& needed) {
    DialoguePart result{.picture = part.at("contentimage").asString(), .source = part};
    // Optional for every reader: when it is missing or no list, the part simply has no intro
    // clips.
    if (const Value& intro = valueOrNull(part.asMap(), "contentaudio"); intro.isList()) {
        result.introClips = asStrings(intro);
    }
    if (needed.headimage) result.speakerPictures = asStrings(part.at("headimage"));
    if (needed.head) {
        for (const Value& head : part.at("head").asList()) {
            result.speakers.push_back({.picture = head.at("image").asString(), .name = head.at("name").asString()});
        }
    }
    for (const Value& line : part.at("order").asList()) result.lines.push_back(readDialogueLine(line, needed));
    if (result.lines.empty()) throw std::invalid_argument("a dialogue part needs a line");
    return result;
}

DialogueLine readDialogueLine(const Value& line, const DialogueKeys& needed) {
    DialogueLine result{.audio = line.at("headaudio").asString(), .source = line};
    if (needed.headtag) result.speaker = line.at("headtag").asInt();
    if (needed.headtext) result.text = line.at("headtext").asString();

    const Value& shown = valueOrNull(line.asMap(), "showtext");
    // Unasked, a list, a map or nothing at all leaves shownText empty, while a plain value is
    // read. When it is needed, the key goes to at() whatever its shape, so a missing one throws.
    if (needed.showtext || !(shown.isNull() || shown.isList() || shown.isMap())) {
        result.shownText = line.at("showtext").asString();
    }
    return result;
}

}  // namespace zorbi
