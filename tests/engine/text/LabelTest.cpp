/*
 * Checks labels from the measured text down to the pixels drawn: size, line breaks, alignment,
 * letter colours, fallback fonts and the shared glyph atlas. Most tests ask a label for its size,
 * lines or letter boxes without drawing it. Those about batches paint to a canvas, and those about
 * colour and sharpness count pixels in a screenshot. The last test works on an atlas directly.
 */
#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "support/LabelLines.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using LabelTest = testing_support::Stage;
using testing_support::linesOf;
using testing_support::widthOf;

/// How many pixels in a box of the scene have exactly that colour.
int countPixels(const Image& screen, Rect box, Color color) {
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            // The scene's y runs upwards and the image's rows run downwards, so the row is
            // flipped. Pixels blended at a letter's edge do not match the colour exactly and are
            // not counted.
            count += screen.pixel(x, screen.height() - 1 - y) == color ? 1 : 0;
        }
    }
    return count;
}

TEST_F(LabelTest, SizeIsRightStraightAfterEveryChange) {
    const auto label = Label::create("", {.size = 100});
    EXPECT_EQ(label->size(), Size{});
    label->setText("cat cat");
    EXPECT_NEAR(label->width(), 294.6, 0.5);
    EXPECT_FLOAT_EQ(label->height(), 115);
    label->setFontSize(50);
    EXPECT_NEAR(label->width(), 147.3, 0.5);
    // A line exactly as wide as the room it has must stay whole, so rounding may not push the last
    // word down.
    label->setWrapWidth(label->width());
    EXPECT_EQ(label->lineCount(), 1);
    label->setWrapWidth(120);
    label->setLineHeight(70);
    // The width is now the wrap width, not the text's own, and two lines of 70 make the height of
    // 140.
    EXPECT_EQ(label->size(), (Size{120, 140}));
    label->setBreaksInWords(true);
    // Breaking in words fills the first line with the start of the second word. The lines are
    // written without their blanks.
    EXPECT_EQ(linesOf(*label), "catc|at");
}

TEST_F(LabelTest, BreaksLinesBetweenWordsAndNeverInsideALetterOrAnEmoji) {
    const float flag = widthOf("🇬🇧");
    // A bar stands between two lines of the expected text, and blanks and the joiners inside an
    // emoji are left out. A width of 0 means no wrapping, and a width of 1 forces a break wherever
    // one is allowed.
    const struct {
        std::string text;
        float width;
        std::string lines;
        bool inWords = false;
    } cases[] = {
        {"one two three", 0, "onetwothree"},
        {"one two three", widthOf("one two"), "onetwo|three"},
        {"one      two", widthOf("one"), "one|two"},
        {"one\r\n\ntwo", 0, "one||two"},
        {"a nnnnnnn", widthOf("nnn"), "a|nnn|nnn|n"},
        {"abc", 1, "a|b|c"},
        {"我爱学习。好", 400, "我爱学|习。好"},
        // A flag is two letters, and an emoji may be several joined: none is split, even where words are.
        {"a🇦b", 1, "a|🇦|b"},
        {"a🇬🇧b🇫🇷🇩🇪", 1, "a|🇬🇧|b|🇫🇷|🇩🇪"},
        {"🇬🇧🇫🇷🇩🇪", 2 * flag, "🇬🇧🇫🇷|🇩🇪"},
        {"🇬🇧🇫🇷🇩🇪", 2 * flag, "🇬🇧🇫🇷|🇩🇪", true},
        {"👍🏽👍🏽 👨‍👩‍👧👨‍👩‍👧", 1, "👍🏽|👍🏽|👨👩👧|👨👩👧"},
        {"my flag 🇬🇧!", widthOf("my flag 🇬"), "myflag|🇬🇧!"},
        // A letter keeps its marks, also where a word wider than the line is cut.
        {"e\u0301e\u0301e\u0301e\u0301", widthOf("ee"), "e\u0301e\u0301|e\u0301e\u0301"},
        {"e\u0301e\u0323\u0301 e\u0301", 1, "e\u0301|e\u0323\u0301|e\u0301"},
        {"e\u0301e\u0323\u0301 e\u0301", 1, "e\u0301|e\u0323\u0301|e\u0301", true},
    };
    for (const auto& [text, width, lines, inWords] : cases) {
        const auto label = Label::create(text, {.size = 100, .wrapWidth = width, .breaksInWords = inWords});
        EXPECT_EQ(linesOf(*label), lines) << text;
        // Empty lines count too: "one||two" has two bars and so three lines.
        EXPECT_EQ(label->lineCount(), std::ranges::count(lines, '|') + 1) << text;
    }
}

TEST_F(LabelTest, AlignsEachLineWithoutItsTrailingBlanks) {
    // What one word leaves free in a line. The three blanks after the first word must not count,
    // or the first line would be indented less than the second.
    const float room = 500 - widthOf("mmmm");
    const auto label = Label::create("mmmm   mmmm", {.size = 100, .wrapWidth = 500});
    const float left = label->letterBox(0)->x;
    for (const auto& [align, indent] : {std::pair{Align::Centre, room / 2}, {Align::Right, room}}) {
        label->setAlign(align);
        EXPECT_NEAR(label->letterBox(0)->x, left + indent, 0.01);
        // Letter 7 opens the second line, after four letters and three blanks.
        EXPECT_NEAR(label->letterBox(7)->x, left + indent, 0.01);
    }
}

TEST_F(LabelTest, CountsLettersByCharacterAndColoursThemUntilTheTextChanges) {
    const auto label = Label::create("猫 H", {.size = 100, .color = kBlack});
    EXPECT_EQ(label->letterCount(), 3U);
    // A blank counts as a letter but has no box, and neither has an index past the end.
    EXPECT_FALSE(label->letterBox(1));
    EXPECT_FALSE(label->letterBox(3));
    EXPECT_NEAR(label->letterBox(0)->centre().y, label->centre().y, 4);
    EXPECT_NEAR(label->letterBox(2)->centre().y, label->centre().y, 1);

    label->setLetterColor(2, kRed);
    // Index 3 is past the last letter, and asking for it must do no harm to the others.
    label->setLetterColor(3, kRed);
    label->setTextColor(kWhite);
    label->setWrapWidth(100);
    EXPECT_EQ(label->letterColor(0), kWhite);
    // The letter's own colour outlasts a new text colour and a new wrap width. Only a new text, as
    // below, takes it away.
    EXPECT_EQ(label->letterColor(2), kRed);
    label->setText("狗 H");
    EXPECT_EQ(label->letterColor(2), kWhite);
}

TEST_F(LabelTest, UnknownAndDamagedFontsFallBackAndShowChinese) {
    // The length is given because the bytes contain zeros, and the string would otherwise end at
    // the first of them.
    scratch.write("fonts/damaged.ttf", std::string("\0\1\0\0\0\x20", 6) + "cut short");
    // Its letters would have their widths but no shapes.
    const std::string mono = files::read("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf").value();
    scratch.write("fonts/half.ttf", mono.substr(0, mono.size() / 2));
    // An unknown name, an empty one, a directory and two broken files must all measure like the
    // default font.
    for (const char* font : {"A", "", "fonts", "fonts/damaged.ttf", "fonts/half.ttf"}) {
        EXPECT_EQ(widthOf("cat", font), widthOf("cat")) << font;
    }
    EXPECT_THAT(logLines, Contains(HasSubstr("damaged.ttf")));
    EXPECT_THAT(logLines, Contains(HasSubstr("half.ttf")));
    for (const char* font : {"Marker Felt", "Arial Rounded Bold"}) {
        // A width other than the default's shows that these names lead to a font of their own. The
        // Chinese characters still come out at 100 each.
        EXPECT_GT(widthOf("cat", font), widthOf("cat"));
        EXPECT_FLOAT_EQ(widthOf("你好", font), 200);
    }
}

TEST_F(LabelTest, HasThePhoneticSigns) {
    // Index 0 is a font's sign for a missing character.
    for (const char32_t sign : std::u32string_view(U"ˈːəɪʊʌɔɜʃʒŋð"))
        EXPECT_NE(Font::named("Arial").glyph(sign).index, 0U);
}

TEST_F(LabelTest, UsesAFontFileOnTheSearchPaths) {
    files::addSearchPath("/usr/share/fonts/truetype/liberation");
    const std::string mono = "LiberationMono-Regular.ttf";
    if (!files::exists(mono)) GTEST_SKIP() << "this system keeps its fonts elsewhere";
    // In a font of fixed width, i and m take the same room, which shows that the file itself was
    // used and not the fallback.
    EXPECT_EQ(widthOf("iii", mono), widthOf("mmm", mono));
    EXPECT_FLOAT_EQ(widthOf("你好", mono), 200);
}

TEST_F(LabelTest, InvalidTextShowsAReplacementAndIsLogged) {
    // The byte FF cannot occur in UTF-8. It takes one letter's place, so the text still counts
    // three.
    const auto label = Label::create("a\xFFz", {.size = 40});
    EXPECT_EQ(label->letterCount(), 3U);
    EXPECT_TRUE(label->letterBox(1));
    EXPECT_THAT(logLines, Contains(HasSubstr("not valid UTF-8")));
}

TEST_F(LabelTest, LabelsShareOneBatchAndRasteriseNothingTwice) {
    const auto paint = [this](const std::string& text) {
        scene().add(Label::create(text, {.size = 40}), {.at = percent(50, 50)});
        Canvas canvas(visibleSize());
        Director::get().paint(canvas);
        EXPECT_EQ(canvas.batches().size(), 1U);
        return canvas.batches().at(0).material.texture->revision();
    };
    const auto revision = paint("cat 猫");
    // The second text has the same letters in another order, so the texture must not change. The
    // first label is still in the scene, and both have to fit in one batch.
    EXPECT_EQ(paint("猫 act"), revision);
}

TEST_F(LabelTest, DrawsEachLetterInItsOwnColour) {
    openDisplay(testing_support::kPhone, Display::OffScreen);
    constexpr Color kBlue{0, 0, 255};
    const auto label = scene().add(Label::create("H 田H", {.size = 200, .color = kBlue}), {.at = percent(50, 50)});
    label->setLetterColor(2, kRed);
    const Image screen = screenshot();
    // Letter 1 is the blank, which has no box to look into.
    for (const std::size_t letter : {0, 2, 3}) {
        const Rect box = label->toWorldTransform().bounds(*label->letterBox(letter));
        EXPECT_GT(countPixels(screen, box, letter == 2 ? kRed : kBlue), 3000) << letter;
        EXPECT_EQ(countPixels(screen, box, letter == 2 ? kBlue : kRed), 0) << letter;
    }
}

TEST_F(LabelTest, StaysSharpWhenItsParentGrows) {
    openDisplay(testing_support::kPhone, Display::OffScreen);
    const auto parent = scene().add(Node::create(), {.at = percent(50, 70)});
    const auto small = parent->add(Label::create("Hello", {.size = 25}));
    const auto large = scene().add(Label::create("Hello", {.size = 100}), {.at = percent(50, 30)});
    // Draws the small label at its first size, so that the pictures made for 25 exist before the
    // parent grows and must not be reused enlarged.
    screenshot();
    parent->setScale(4);
    const Image screen = screenshot();
    // At 4 times 25 the small label is as large as this one, so both should have nearly the same
    // number of pure white pixels. Blurred edges would leave it fewer.
    const int solid = countPixels(screen, large->worldBox(), kWhite);
    EXPECT_GT(solid, 2000);
    EXPECT_NEAR(countPixels(screen, small->worldBox(), kWhite), solid, solid / 20.0);
}

TEST(GlyphAtlasTest, GlyphsNeverOverlapAndOutliveAFullAtlas) {
    GlyphAtlas atlas;
    std::vector<GlyphPicture> pictures;
    for (char32_t character = U'一'; character < U'一' + 100; ++character) {
        // Every fifth character is small, so glyphs of different heights have to be packed side by
        // side.
        const GlyphPicture fresh = atlas.picture(Font::named("").glyph(character), character % 5 == 0 ? 90 : 360);
        ASSERT_TRUE(fresh.texture);
        EXPECT_TRUE(Rect::of(fresh.texture->size()).contains({fresh.source.right(), fresh.source.top()}));
        for (const GlyphPicture& earlier : pictures) {
            // The same place may be used again in another texture, so an overlap matters only
            // within one.
            EXPECT_FALSE(earlier.texture == fresh.texture && earlier.source.intersects(fresh.source));
        }
        pictures.push_back(fresh);
    }
    // The atlas has filled up and gone on to a new texture, so the first glyph gets a new picture
    // there. The old pictures keep their texture, which is what lets them be compared.
    EXPECT_NE(atlas.picture(Font::named("").glyph(U'一'), 360).texture, pictures[0].texture);
}

}  // namespace
