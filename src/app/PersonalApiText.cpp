// PersonalApi's work on texts and labels. Everything counts characters, not bytes, as a label does.

#include <algorithm>

#include "app/AppSession.h"
#include "app/PersonalApi.h"

namespace zorbi {
namespace {

constexpr auto kNone = std::u32string::npos;
constexpr std::u32string_view kBlanks = U" \t\n\v\f\r";

// `start` counts characters from the beginning of the whole text, so it can serve directly as a
// letter index of the label.
struct WordInText {
    std::size_t start;
    std::u32string letters;
};

// Splits at blanks and line breaks only, and a run of them counts as one gap. For the last word
// `end` is kNone: the substring then takes the rest, and the next search finds nothing, which ends
// the loop.
std::vector<WordInText> splitWords(const std::u32string& text) {
    constexpr std::u32string_view kGaps = U" \n";
    std::vector<WordInText> words;
    for (std::size_t start = text.find_first_not_of(kGaps); start != kNone;) {
        const std::size_t end = text.find_first_of(kGaps, start);
        words.push_back({start, text.substr(start, end - start)});
        start = text.find_first_not_of(kGaps, end);
    }
    return words;
}

void colourLetters(Label& label, std::size_t start, std::size_t count, Color color) {
    for (std::size_t index = start; index < start + count; ++index) label.setLetterColor(index, color);
}

/// The last blank at or before `position` that is on the same line and is not the text's first character.
std::size_t blankToBreakAt(const std::u32string& text, std::size_t position) {
    // `position` may equal the text's size; the search then begins at the last character. A blank
    // exactly at `position` will do even if it is a line break, because the line before it is full
    // but not too long.
    const std::size_t blank = text.find_last_of(kBlanks, position);
    const bool usable = blank == position || (blank != kNone && blank != 0 && text[blank] != U'\n');
    return usable ? blank : kNone;
}

}  // namespace

// Steps `width` characters ahead, then goes back to the last blank and breaks there. "aa bb cc"
// with width 4 stops at index 4, breaks at 2, goes on from 3, stops at 7 and breaks at 5. A word
// longer than the width stays whole, since without a usable blank the walk simply continues.
std::string PersonalApi::labelWrap(const std::string& text, int width) {
    if (width <= 0) return text;
    std::u32string result = utf8::decode(text);
    for (std::size_t next = 0; next < result.size();) {
        for (int column = 1; column <= width; ++column) {
            if (next == result.size()) return utf8::encode(result);
            // The text's own line break counts as the first character of the new line.
            if (result[next++] == U'\n') column = 1;
        }
        if (const std::size_t blank = blankToBreakAt(result, next); blank != kNone) {
            // The break replaces the blank, so the text keeps its length. It also stops the next
            // search backwards, so no blank is used twice.
            result[blank] = U'\n';
            next = blank + 1;
        }
    }
    // "aaaa " with width 4 turns its last blank into a break, which would show as an empty line.
    if (result.ends_with(U'\n')) result.pop_back();
    return utf8::encode(result);
}

// Works on bytes, which is enough here: the marks it looks for are ASCII and cannot occur inside a
// longer UTF-8 character. "a\nb\n>c\n" becomes "a b\nc".
std::string PersonalApi::labelComposing(const std::string& text) {
    constexpr std::string_view kStartsALine = " \n\t>";
    constexpr std::size_t kTabWidth = 8;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterBreak = i > 0 && text[i - 1] == '\n';
        if (text[i] == '\n') {
            if (i == 0 || i + 1 == text.size()) continue;
            // A break stays if it follows another break or if the next line starts with one of the
            // marks, so empty lines survive.
            const bool stays = afterBreak || kStartsALine.find(text[i + 1]) != std::string_view::npos;
            result += stays ? '\n' : ' ';
        } else if (text[i] == '\t') {
            result.append(kTabWidth, ' ');
        } else if (text[i] != '>' || !afterBreak) {
            result += text[i];
        }
    }
    return result;
}

std::string PersonalApi::labelLineFeed(const std::string& text, int n) {
    std::string result;
    int column = 0;
    for (const std::string& character : utf8::split(text)) {
        // The break is written only when a further character follows, so none ends the text:
        // "abcde" with n = 2 gives "ab\ncd\ne". With n of 0 or less no break is added.
        if (n > 0 && column++ == n) {
            result += '\n';
            column = 1;
        }
        result += character;
    }
    return result;
}

void PersonalApi::labelFitAppointWidth(Node* label, float width) {
    // The new scale replaces the old one instead of multiplying it: a label 400 wide at scale 1
    // gets 0.75 for a limit of 300. The check for a width above 0 guards the division.
    if (label && label->width() > 0 && label->scaledSize().width > width) label->setScale(width / label->width());
}

void PersonalApi::recordItemWordColor(Label* label) {
    if (!label || label->text().empty()) return;
    const SpeechDetails& details = AppSession::get().speechDetails;
    if (details.status == SpeechDetails::Status::NotValid) {
        // Letter by letter, to cover the colours of an earlier try and to end with the text as they do.
        colourLetters(*label, 0, label->letterCount(), kRed);
    }
    if (details.status != SpeechDetails::Status::Read) return;

    const std::vector<WordInText> words = splitWords(utf8::decode(label->text()));
    // Words and judgements are paired by index, so with different counts the colours would land on
    // the wrong words.
    if (words.size() != details.words.size()) return;
    colourLetters(*label, 0, label->letterCount(), kTextGrey);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SpeechDetails::Word& judged = details.words[i];
        // The judged text need only occur within the label's word, so "cat" matches "cat," and the
        // comma turns red as well.
        if (judged.type == SpeechDetails::Word::kMisread && words[i].letters.find(utf8::decode(judged.text)) != kNone) {
            colourLetters(*label, words[i].start, words[i].letters.size(), kRed);
        }
    }
}

}  // namespace zorbi
