#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/Screen.h"

// The "content" of a dialogue item. File names are kept as the data gives them, without their folder.

namespace zorbi {

struct DialogueLine {
    int speaker = 0;                       ///< "headtag": counted from 1; 0 when it is no number.
    std::string text;                      ///< "headtext"
    std::string audio;                     ///< "headaudio"
    std::optional<std::string> shownText;  ///< "showtext", as written: "null" is the reader's to interpret.
    Value source;                          ///< The whole line, for keys that only one kind has.
};

struct DialogueSpeaker {
    std::string picture;  ///< "image"
    std::string name;     ///< "name"
};

struct DialoguePart {
    std::string picture;                       ///< "contentimage"
    std::vector<std::string> introClips;       ///< "contentaudio", when that is a list.
    std::vector<std::string> speakerPictures;  ///< "headimage"
    std::vector<DialogueSpeaker> speakers;     ///< "head"
    std::vector<DialogueLine> lines;           ///< "order"; never empty.
    Value source;                              ///< The whole part, for keys that only one kind has.
};

/// The keys that a reader needs besides "contentimage", "order" and "headaudio". One that it names must be there; the
/// others are not looked at, except "showtext", which is read wherever it is a plain value.
struct DialogueKeys {
    bool head = false;
    bool headimage = false;
    bool headtag = false;
    bool headtext = false;
    bool showtext = false;
};

// Each of these throws when a needed key is missing or of the wrong shape, or when a list that must not be is empty.

/// `readDialogue(item, {.head = true, .headtag = true})`: every part of the item's "content", at least one.
std::vector<DialoguePart> readDialogue(const ValueMap& item, const DialogueKeys& needed);
DialoguePart readDialoguePart(const Value& part, const DialogueKeys& needed);
DialogueLine readDialogueLine(const Value& line, const DialogueKeys& needed);

}  // namespace zorbi
