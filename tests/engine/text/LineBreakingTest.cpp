/*
 * Lays out shuffled and hand-picked texts at wrapping widths from 1 to 2000 and checks where their
 * lines break. `everyCodePoint` builds texts and notes where it put known clusters. `faultsOf`
 * lays one text out, recovers the line starts from the heights of the letters, and returns the
 * first fault it meets as words. It judges a line start by ICU's boundaries, which `clusterEnds`
 * supplies, and by the noted ranges. The first test counts faults over the shuffled texts, while
 * the second stops at its first one.
 */
#include <gmock/gmock.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <random>

#include "engine/core/Utf8.h"
#include "engine/text/TextLayout.h"

namespace {

using namespace engine;

constexpr char32_t kLastCode = 0x10FFFF;

/// Sequences that are one cluster each: flags, a skin-toned thumb, joined emoji, a letter with two marks, a Hangul
/// syllable of three jamo, a Thai letter with its vowel sign, a line break of two characters.
const std::u32string kClusters[] = {U"🇬🇧",
                                    U"🇦🇧",
                                    U"👍🏽",
                                    U"👨‍👩‍👧‍👦",
                                    U"🏳️‍🌈",
                                    U"e\u0301\u0323",
                                    U"\u1100\u1161\u11A8",
                                    U"ก\u0E34",
                                    U"\r\n"};
// Blanks, words of several scripts, private-use characters and half a flag. A line may start
// inside these wherever ICU ends a cluster, so no range is noted for them.
const std::u32string kWords[] = {U" ",     U"  ",           U"cat",    U"elephant", U"猫猫",     U"。",
                                 U"\n",    U"\t",           U"\u3000", U"ภาษาไทย",  U"かなカナ", U"한국어",
                                 U"مرحبا", U"\uE000\uE001", U"😀",      U"a🇦b"};

// Line breaks count as blanks because the layout keeps a letter for each character, "\r" and "\n"
// included.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000'; }

/// For each character, whether ICU's grapheme rules end a cluster after it. What is no character reads as U+FFFD.
std::vector<bool> clusterEnds(std::u32string_view text) {
    icu::UnicodeString units;
    // ICU counts UTF-16 units, the tests count characters. For "a😀" this becomes {0, 1, 2, 2}: the
    // emoji takes two units, so a boundary at unit 3 lies after two characters.
    std::vector<std::size_t> endingAt = {0};  // The number of characters before each unit.
    for (const char32_t code : text) {
        // Two surrogates that stand side by side as characters of their own would merge into one
        // character in UTF-16, and the counts would no longer match. Replacing each by U+FFFD
        // keeps them apart.
        const bool isCharacter = code <= kLastCode && (code < 0xD800 || code > 0xDFFF);
        units.append(static_cast<UChar32>(isCharacter ? code : U'\uFFFD'));
        endingAt.resize(units.length() + 1, endingAt.back() + 1);
    }
    UErrorCode status = U_ZERO_ERROR;
    // Made in the first call and kept for the later ones, which give it their own text before they
    // read from it. The status can therefore report a failure in the first call alone.
    static const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    clusters->setText(units);
    std::vector<bool> after(text.size());
    // Iteration starts at 0 and `next()` gives the boundaries after it, so `endingAt[end]` is at
    // least 1 and the index cannot fall below zero.
    for (std::int32_t end = clusters->next(); end != icu::BreakIterator::DONE; end = clusters->next()) {
        after[endingAt[end] - 1] = true;
    }
    return after;
}

struct Text {
    std::u32string characters;
    /// Where the sequences of `kClusters` lie in it.
    std::vector<std::pair<std::size_t, std::size_t>> clusters;
};

/// Every code point once, in a shuffled order, cut into texts of a few dozen characters with words and clusters
/// between them.
std::vector<Text> everyCodePoint(std::mt19937& random) {
    // The surrogates 0xD800 to 0xDFFF are among the codes, so the layout also has to cope with
    // values that are no characters.
    std::vector<char32_t> codes(kLastCode + 1);
    for (char32_t code = 0; code <= kLastCode; ++code) codes[code] = code;
    std::ranges::shuffle(codes, random);

    std::vector<Text> texts;
    for (std::size_t next = 0; next < codes.size();) {
        Text& text = texts.emplace_back();
        // Takes 8 to 39 of the codes, so there are about 47,000 texts. That is enough for the
        // first test to go through its 2000 widths more than twenty times.
        const std::size_t end = std::min(codes.size(), next + 8 + random() % 32);
        while (next < end) {
            // A run stops early at `end`, and a word or cluster follows each run, so each text
            // holds at least one of them.
            for (std::size_t run = 1 + random() % 24; run > 0 && next < end; --run) text.characters += codes[next++];
            if (random() % 3 == 0) {
                const std::u32string& cluster = kClusters[random() % std::size(kClusters)];
                // The range is half open and has to be taken before the cluster is appended: a
                // flag added after ten characters is noted as {10, 12}.
                text.clusters.emplace_back(text.characters.size(), text.characters.size() + cluster.size());
                text.characters += cluster;
            } else {
                text.characters += kWords[random() % std::size(kWords)];
            }
        }
    }
    return texts;
}

/// What is wrong with the layout; empty if nothing. Lines start at clusters, and only a line of one cluster and
/// trailing blanks may be wider than the wrapping width.
std::string faultsOf(const Text& text, const TextStyle& style, const Font& font) {
    const std::u32string& characters = text.characters;
    const float lineHeight = style.size * 1.15F;
    const TextLayout layout = layOutText(characters, font, style, lineHeight);
    if (layout.letters.size() != characters.size()) return "letters are missing";

    std::vector<std::size_t> starts = {0};
    for (std::size_t i = 1; i < characters.size(); ++i) {
        // Heights grow upwards, so a new line shows as a drop. Half a line height is the
        // threshold, which leaves room for rounding.
        if (layout.letters[i].pen.y < layout.letters[i - 1].pen.y - lineHeight / 2) starts.push_back(i);
    }
    // The empty line after a final "\n" holds no letter, so the search above cannot find it
    // although the layout counts it.
    const std::size_t trailingEmptyLine = characters.ends_with(U'\n') ? 1 : 0;
    if (static_cast<std::size_t>(layout.lineCount) != starts.size() + trailingEmptyLine)
        return "the lines are miscounted";

    const std::vector<bool> ends = clusterEnds(characters);
    // Serves as the end of the last line, so that each line runs from `starts[line]` to
    // `starts[line + 1]`.
    starts.push_back(characters.size());
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        const std::size_t begin = starts[line];
        if (begin > 0 && !ends[begin - 1]) return "a line starts inside a cluster at " + std::to_string(begin);
        for (const auto& [first, last] : text.clusters) {
            // A line may start exactly at `first` or `last`. For {7, 9} a start at 8 alone is a
            // fault.
            if (first < begin && begin < last) return "a sequence is split at " + std::to_string(begin);
        }
        std::size_t end = starts[line + 1];
        while (end > begin && isBlank(characters[end - 1])) --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) width += layout.letters[i].glyph->advance * style.size;
        if (end == begin) continue;  // Blanks alone may hang over the edge.
        // True if the first cluster end at or after `begin` is the last character left after
        // trimming. For a flag the ends are {false, true}, so the search stops at the second of
        // two characters and the line may be too wide. For "ab" it stops at the first, so the line
        // should have been broken.
        const bool oneCluster = std::find(ends.begin() + static_cast<std::ptrdiff_t>(begin),
                                          ends.begin() + static_cast<std::ptrdiff_t>(end),
                                          true) == ends.begin() + static_cast<std::ptrdiff_t>(end) - 1;
        // The small allowance absorbs the rounding of the summed advances.
        if (width > style.wrapWidth + 0.01F && !oneCluster) return "line " + std::to_string(line) + " is too wide";
    }
    return {};
}

TEST(LineBreaking, EveryCodePointInEveryPlaneKeepsItsLetterAndItsClustersAtWidthsFromOneTo2000) {
    // A fixed seed repeats the same texts in each run with the same standard library, so a
    // reported fault can be found again.
    std::mt19937 random(20240611);
    const std::vector<Text> texts = everyCodePoint(random);
    const float sizes[] = {12, 25, 42, 60, 100};
    const Align aligns[] = {Align::Left, Align::Centre, Align::Right};
    const Font& font = Font::named("");
    int faults = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // The settings follow from the index alone. Text 7, for example, has size 42, centred
        // lines, a width of 8 and breaks in words.
        const TextStyle style{.size = sizes[k % std::size(sizes)],
                              .align = aligns[k % std::size(aligns)],
                              .wrapWidth = static_cast<float>(1 + k % 2000),
                              .breaksInWords = k % 7 == 0};
        const std::string fault = faultsOf(texts[k], style, font);
        // The count rises for each fault, but the messages stop after ten, so one broken rule does
        // not flood the output.
        if (!fault.empty() && ++faults <= 10) {
            ADD_FAILURE() << fault << " in " << utf8::encode(texts[k].characters) << " at " << style.wrapWidth;
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST(LineBreaking, EmojiSequencesAndFlagsStayWholeAtEveryWidth) {
    // The ranges count characters, not bytes or visible signs: "Listen " takes 0 to 6, so the flag
    // is {7, 9}, and a family of four people joined by three joiners takes seven. The last text
    // consists largely of surrogates and values beyond the last code point, and has no ranges, so
    // ICU's boundaries alone judge it.
    const Text texts[] = {
        {U"a🇦b"},
        {U"Listen 🇬🇧 and choose the right picture for each sentence that you hear.", {{7, 9}}},
        {U"I love my dog 🐶 and my flag 🇬🇧!", {{28, 30}}},
        {U"🇬🇧🇫🇷🇩🇪", {{0, 2}, {2, 4}, {4, 6}}},
        {U"😀👍🏽👍🏽 👨‍👩‍👧‍👦👨‍👩‍👧‍👦",
         {{1, 3}, {3, 5}, {6, 13}, {13, 20}}},
        {U"e\u0301e\u0301e\u0301 \u1100\u1161\u11A8\u1100\u1161", {{0, 2}, {2, 4}, {4, 6}, {7, 10}, {10, 12}}},
        {U"ภาษาไทยง่ายมาก かなカナ 한국어 مرحبا بالعالم \uE000\uE001"},
        {U"\xD83C\xDDEC\xD83C\xDDE7 \xDC00\x0301 \x110000\x0301 a\xFFFFFFFF"},
    };
    const Font& font = Font::named("");
    for (const Text& text : texts) {
        for (int width = 1; width <= 2000; ++width) {
            const std::string fault = faultsOf(text, {.size = 42, .wrapWidth = static_cast<float>(width)}, font);
            ASSERT_EQ(fault, "") << utf8::encode(text.characters) << " at " << width;
        }
    }
}

}  // namespace
