/*
 * Checks the small helpers that pages are built from: text wrapping, layout, random numbers, frame
 * animations, layout files, pausing, masks and shakes. Tests that need files write their pictures
 * and property lists into the scratch folder first, and a sheet has to be added before a helper
 * can find its frames by name. Expected values follow from the sizes, positions and frame times
 * put in.
 */
#include <climits>
#include <set>

#include "app/PersonalApi.h"
#include "app/Shake.h"
#include "support/Stage.h"

namespace zorbi {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;
using testing::Gt;
using testing::Lt;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Helpers = testing_support::Stage;

Ref<Sprite> spriteOf(Image image) { return Sprite::fromTexture(make<Texture>(std::move(image))); }

TEST(Texts, WrapAtTheLastBlankOfALine) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"I like you and me", 10, "I like you\nand me"},
        {"I like apples a lot", 10, "I like\napples a\nlot"},
        {"I like you", 10, "I like\nyou"},
        {"I’m a cat", 10, "I’m a cat"},
        {"a\nbc de f", 6, "a\nbc de\nf"},
        {"a\nhippopotamus is", 5, "a\nhippopotamus\nis"},
        {" abcdefg", 5, " abcdefg"},
        {"abcde ", 5, "abcde"},
        {"ab\n", 5, "ab\n"},
        {"a b", 0, "a b"},
    };
    for (const auto& [text, width, wrapped] : cases) EXPECT_EQ(PersonalApi::labelWrap(text, width), wrapped);
    EXPECT_EQ(PersonalApi::labelLineFeed("一二三四五六", 2), "一二\n三四\n五六");
}

TEST(Texts, ComposingJoinsLinesAndKeepsParagraphs) {
    // A single line break becomes a blank; an empty line or an indent keeps it, and a tab turns
    // into eight blanks. A > right after a break keeps the break and is dropped itself; elsewhere
    // it stays.
    const std::pair<const char*, const char*> cases[] = {
        {"\na\nb\n", "a b"},        {"a\n\nb", "a\n\nb"},  {"a\n b", "a\n b"},
        {"a\n\tb", "a\n        b"}, {">a\n>b>", ">a\nb>"},
    };
    for (const auto& [text, composed] : cases) EXPECT_EQ(PersonalApi::labelComposing(text), composed);
}

TEST_F(Helpers, LayoutKeepsToTheDesignsColumnAndNeverEnlarges) {
    openDisplay(testing_support::kTablet);
    EXPECT_EQ(PersonalApi::middlePosition({0, 25}), (Vec2{180, 480}));

    const auto label = Node::create();
    label->setSize({400, 50});
    PersonalApi::labelFitAppointWidth(label, 100);
    // 400 to 100 is a scale of 0.25, so the height becomes 12.5. The wider 200 then changes
    // nothing, as the label already fits.
    EXPECT_EQ(label->scaledSize(), (Size{100, 12.5F}));
    PersonalApi::labelFitAppointWidth(label, 200);
    EXPECT_EQ(label->scale(), 0.25F);
}

TEST_F(Helpers, RandomNumbersCoverTheirRangeAndNoMore) {
    std::set<int> drawn;
    // The larger bound may come first, and both ends can be drawn. With four values, 200 draws
    // practically never miss one.
    for (int i = 0; i < 200; ++i) drawn.insert(PersonalApi::createRandomInt(2, -1));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // INT_MIN plus at most 2^31 - 1 gives -1.
    EXPECT_LT(PersonalApi::createRandomInt(INT_MIN, INT_MAX), 0);  // The generator has 31 bits.
    EXPECT_THAT(PersonalApi::getNumbersVector(3, 5), UnorderedElementsAre(1, 2, 3));
}

TEST_F(Helpers, AFrameAnimationSkipsMissingFramesRestsAndRepeats) {
    for (const char* name : {"f0.png", "f1.png", "f3.png"}) ASSERT_TRUE(Image(2, 2).savePng(scratch.path() + name));
    const auto sprite = scene().add(Sprite::require("f0.png"));
    PersonalApi::init_Action("f", 3, sprite, 2, false, 0.2F, true, 0.2F);

    std::string shown;
    child.wait(0.1);
    // Read at 0.1 s, 0.3 s and so on, away from the changes. Frames run backwards as 3, 1, 0
    // because f2 is missing; after two runs the sprite stays on f0. name[1] is the digit.
    for (int i = 0; i < 8; ++i, child.wait(0.2)) shown += sprite->frame().name[1];
    EXPECT_EQ(shown, "31031000");
}

TEST_F(Helpers, SheetFramesAreFoundByTheirPaddedNumbers) {
    ASSERT_TRUE(Image(2, 2).savePng(scratch.path() + "sheet.png"));
    const ValueMap box{{"x", 0}, {"y", 0}, {"width", 2}, {"height", 2}};
    const ValueMap all{{"s001.png", box}, {"s002.png", box}, {"s003.png", box}};
    ASSERT_TRUE(files::writePropertyList(scratch.path() + "sheet.plist", {{"texture", "sheet.png"}, {"frames", all}}));
    ASSERT_TRUE(frames::addSheet("sheet.plist"));

    EXPECT_THAT(PersonalApi::getbreatheVectorFrames(3, "s", 3),
                AllOf(SizeIs(4), Contains(Field(&SpriteFrame::name, "s002.png")).Times(2)));
    // Two frames of 0.5 s: from s002 on only s002 and s003 exist. After the clear neither is left
    // to build from.
    EXPECT_FLOAT_EQ(PersonalApi::createAnimate("s", 2, 5, 0.5F)->duration(), 1);
    frames::clear();
    EXPECT_FLOAT_EQ(PersonalApi::createAnimate("s", 2, 5, 0.5F)->duration(), 1) << "the animation is kept";
}

TEST_F(Helpers, ALayoutFilePlacesSheetSpritesAndAButtonIsTappedWhereItWasPut) {
    ASSERT_TRUE(Image(20, 20).savePng(scratch.path() + "sheet.png"));
    const ValueMap all{{"cat.png", ValueMap{{"x", 0}, {"y", 0}, {"width", 20}, {"height", 10}}}};
    ASSERT_TRUE(files::writePropertyList(scratch.path() + "sheet.plist", {{"texture", "sheet.png"}, {"frames", all}}));
    ASSERT_TRUE(frames::addSheet("sheet.plist"));
    const ValueMap cat{{"name", "cat.png"}, {"x", 100}, {"y", "50"}, {"flipx", true}, {"z", -3}, {"tag", 7}};
    const ValueMap layout{{"room", ValueMap{{"cat", cat}}}};
    ASSERT_TRUE(files::writePropertyList(scratch.path() + "layout.plist", layout));

    PersonalApi::creatSpriteByPlist("layout.plist", "room", &scene());
    auto* sprite = scene().child<Sprite>(7);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->boundingBox(), (Rect{90, 45, 20, 10}));
    EXPECT_TRUE(sprite->isFlippedX() && !sprite->isFlippedY() && sprite->isVisible() && sprite->z() == -3);
    sprite->setScale(2, 3);
    EXPECT_EQ(PersonalApi::newGetJueDuiPoint(sprite, {3, 4}), sprite->toWorld({3, 4}));

    int taps = 0;
    PersonalApi::addButton(
        "cat.png", "cat.png", [&] { ++taps; }, &scene(), {300, 400}, 5, true);
    // The button is 20 wide and spans 290 to 310, so the second point misses it by 1.
    for (const Vec2 point : {Vec2{309, 404}, Vec2{311, 400}}) child.tap(point);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scene().child(5)->z(), 205);
    // 300 - 90 and 400 - 45: counted from the corner of the unscaled box, although the sprite is
    // scaled by now.
    EXPECT_EQ(PersonalApi::getRelativePosition(sprite, scene().child(5)), (Vec2{210, 355}));
}

TEST_F(Helpers, PausingHoldsAWholeTree) {
    const auto leaf = scene().add(Node::create())->add(Node::create());
    leaf->run(act::moveBy(1, {60, 0}));
    PersonalApi::pauseAll(&scene());
    child.wait(1);
    EXPECT_EQ(leaf->x(), 0);
    PersonalApi::resumeAll(&scene());
    child.wait(1);
    EXPECT_FLOAT_EQ(leaf->x(), 60);
}

TEST_F(Helpers, AMaskedPictureShowsUprightWhereTheMaskIsOpaque) {
    openDisplay(testing_support::kPhone, Display::OffScreen);
    Image upperHalf(40, 40);
    std::fill_n(upperHalf.pixels().begin(), 40 * 20, kWhite);
    const Color colour{200, 100, 50};
    const auto masked = PersonalApi::maskedSprite(spriteOf(upperHalf), spriteOf(Image(60, 60, colour)));
    scene().add(ColorLayer::create(kWhite));
    scene().add(masked, {.at = Vec2{100, 1820}});

    const Image screen = screenshot();
    EXPECT_EQ(masked->size(), (Size{40, 40}));
    // World y 1820 is row 100 from the top of a 1920 high screen, so the mask covers rows 80 to
    // 120: row 90 lies in its opaque half and row 110 in the clear one, where the white layer
    // shows.
    EXPECT_EQ(screen.pixel(100, 90), colour);
    EXPECT_EQ(screen.pixel(100, 110), kWhite);
    EXPECT_TRUE(PersonalApi::isHaveAlpha({100, 1830}, masked));
    EXPECT_FALSE(PersonalApi::isHaveAlpha({100, 1810}, masked));
}

TEST_F(Helpers, AShakeJittersWithinItsStrengthAndOnlyShakeInPlaceGoesHome) {
    const Vec2 home{100, 200};
    const auto loose = scene().add(Node::create(), {.at = home});
    const auto tidy = scene().add(Node::create(), {.at = home});
    loose->run(Shake::create(kShakeTime, 5, 0)->reverse());
    shakeInPlace(*tidy);

    std::set<float> places;
    // Runs for as long as tidy shakes; loose was given a strength of 0 for y, so its height may
    // not change.
    while (tidy->hasActions()) {
        child.frame();
        places.insert(loose->x());
        ASSERT_EQ(loose->y(), home.y);
    }
    EXPECT_NEAR(child.now(), kShakeTime, 0.02);
    EXPECT_THAT(places, AllOf(Each(FloatNear(100, 5)), Contains(Lt(97)), Contains(Gt(103))));
    EXPECT_NE(loose->position(), home);
    EXPECT_EQ(tidy->position(), home);
}

}  // namespace
}  // namespace zorbi
