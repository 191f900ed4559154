/*
 * Turns the key-value data of one question into a sentence or a word to spell, and throws on an
 * empty word or a sentence length without a layout. Both readers fill the shared keys first, then
 * walk the content list, whose order becomes the order of the words or letters. The kind number
 * selects the variant.
 */
#include "homework/spelling/SpellingItems.h"

#include <stdexcept>

#include "homework/ItemFiles.h"
#include "homework/spelling/TileLayout.h"
#include "shared/LessonText.h"
#include "shared/Screen.h"

namespace zorbi {
namespace {

constexpr int kSentenceWithoutPrompts = 1;
// Sentences and words number their kinds separately: 3 means reading aloud for a sentence, but
// hints for a word.
constexpr int kSentenceToRead = 3;
constexpr int kWordWithHints = 3;
constexpr int kWordToRead = 5;

int kindOf(const ValueMap& question) { return Value(question.at("kind").asString()).asInt(); }

SpellingItem readCommonKeys(const ValueMap& question, int kindToRead) {
    return {.text = question.at("text").asString(),
            .audio = lessonPath(question.at("textaudio")),
            .image = lessonPath(question.at("image")),
            .endsWithReading = kindOf(question) == kindToRead};
}

std::string wordOf(const Value& entry) {
    std::string word = entry.at("word").asString();
    if (word.empty()) throw std::invalid_argument("an empty word");
    return word;
}

}  // namespace

SentenceItem SentenceItem::read(const ValueMap& question) {
    SentenceItem item{readCommonKeys(question, kSentenceToRead)};
    const ValueList& content = question.at("content").asList();
    if (content.size() == 1 || content.size() > tileLayout::kMostWords) {
        throw std::invalid_argument("no layout for so many words");
    }
    item.isLong = content.size() > tileLayout::kMostSlots;

    // The key counts just in the reading kind: kind 3 with spellprompt false hides the prompts,
    // and a missing key leaves them on.
    const bool promptsOff =
        item.endsWithReading && question.contains("spellprompt") && !question.at("spellprompt").asBool();
    const bool bare = kindOf(question) == kSentenceWithoutPrompts;
    item.showsPrompts = !bare && !promptsOff;

    item.openingAudio = readOptionalFile(question, "spellaudio");
    for (const Value& entry : content) {
        const std::string word = wordOf(entry);
        // Entries of a short sentence need no wordsymbol. In a long one, word "cat" with symbol
        // "Cat." gives the board "cat" and the prompt "Cat."; the placed board then reads "Cat.",
        // or "cat" in kind 1.
        const std::string symbol = item.isLong ? entry.at("wordsymbol").asString() : "";
        const std::string written = isNone(symbol) ? word : symbol;
        item.words.push_back({.onBoard = word,
                              .prompt = written,
                              .onPlacedBoard = bare ? word : written,
                              .audio = entry.at("audio").asString()});
    }
    return item;
}

WordItem WordItem::read(const ValueMap& question) {
    WordItem item{readCommonKeys(question, kWordToRead)};
    item.showsHints = kindOf(question) == kWordWithHints;
    for (const Value& entry : question.at("content").asList()) {
        item.letters.push_back({.text = wordOf(entry), .isGap = entry.at("lack").asBool()});
    }
    if (item.text.empty() || item.letters.empty()) throw std::invalid_argument("no word to spell");
    return item;
}

}  // namespace zorbi
