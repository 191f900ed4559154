/*
 * Puts tiny pictures on an off-screen display and compares what is drawn, pixel by pixel, with
 * rows of letters. A test opens the display at the size it needs, adds nodes with put() and reads
 * the result with screen(), which takes a new screenshot at each call. The first row of letters is
 * the top of the screen, while positions count up from the bottom left. The tests of captures step
 * the director instead and read back the files it writes.
 */
#include <cmath>
#include <filesystem>

#include "Pictures.h"
#include "engine/render/Canvas.h"
#include "support/Stage.h"

namespace testing_support {
namespace {

using namespace engine;

/// A screen of a few pixels, each one point large.
class Drawing : public Stage {
protected:
    void open(Size size) {
        openDisplay(size, Display::OffScreen);
        Director::get().setDesignSize(size);
    }

    // Without a parent the node goes into the scene. With the anchor at the bottom left, whole
    // numbers put the node's edges on pixel edges.
    template <class T>
    Ref<T> put(Ref<T> node, Vec2 corner = {}, Node* parent = nullptr) {
        return (parent ? *parent : scene()).add(node, {.at = corner, .anchor = anchor::bottomLeft});
    }

    static Ref<Sprite> sprite(const Art& art) { return make<Sprite>(frameOf(art)); }
    // For nodes that do not go through put(), which would set this anchor for them.
    static Ref<Sprite> stencil(const Art& art) {
        auto node = sprite(art);
        node->setAnchor(anchor::bottomLeft);
        return node;
    }

    Art screen() { return artOf(screenshot()); }
};

TEST_F(Drawing, SpritesAreUprightAndFlipWithoutTheirChildren) {
    open({4, 3});
    const auto picture = put(sprite({"rg", "bw"}), {1, 0});
    // Sits just above the picture's left column and must stay there through both flips.
    put(sprite({"y"}), {0, 2}, picture);
    EXPECT_EQ(screen(), (Art{".y..", ".rg.", ".bw."}));
    picture->setFlippedX(true);
    EXPECT_EQ(screen(), (Art{".y..", ".gr.", ".wb."}));
    picture->setFlippedY(true);
    EXPECT_EQ(screen(), (Art{".y..", ".wb.", ".gr."}));
}

TEST_F(Drawing, AlphaOpacityTintAndBlendFactorsMixWithWhatLiesBehind) {
    open({6, 1});
    put(sprite({"bbbbbg"}));
    // H is red at half alpha. Over blue it gives p, as do red at opacity 128 and the red layer of
    // alpha 128 below.
    put(sprite({"H_"}));
    put(sprite({"r"}), {2, 0})->setOpacity(128);
    put(make<ColorLayer>(kRed.withAlpha(128), Size{1, 1}), {3, 0});
    put(sprite({"w"}), {4, 0})->setColor(kRed);
    // Both factors being One, the colours add up: red on green gives y.
    put(sprite({"r"}), {5, 0})->setBlend({BlendFactor::One, BlendFactor::One});
    EXPECT_EQ(screen(), Art{"pbppry"});
}

TEST_F(Drawing, ChildrenDrawByZThenInOrderOfAddingAndPassOnOpacityAndColourOnlyWhereAsked) {
    open({8, 1});
    const auto parent = put(sprite({"r"}));
    // A negative z puts the child behind its own parent, so the r stays visible.
    put(sprite({"w"}), {}, parent)->setZ(-1);
    put(sprite({"g"}), {1, 0});
    put(sprite({"b"}), {1, 0});
    put(sprite({"g"}), {2, 0})->setZ(1);
    put(sprite({"b"}), {2, 0});

    const auto faded = put(Node::create(), {3, 0});
    faded->setOpacity(128);
    faded->setCascadeOpacity(true);
    put(sprite({"r"}), {}, faded);
    const auto unshared = put(Node::create(), {4, 0});
    // Without the cascade calls neither the opacity nor the colour reaches the child, which stays
    // plain white.
    unshared->setOpacity(0);
    unshared->setColor(kRed);
    put(sprite({"w"}), {}, unshared);
    const auto yellow = put(Node::create(), {5, 0});
    yellow->setColor({255, 255, 0});
    yellow->setCascadeColor(true);
    // The two colours multiply: {255, 255, 0} by {0, 255, 255} leaves {0, 255, 0}, which is g.
    put(sprite({"w"}), {}, yellow)->setColor({0, 255, 255});
    put(make<NinePatch>(frameOf({"r"}), std::nullopt), {6, 0})->setOpacity(128);
    const auto hidden = put(Node::create(), {7, 0});
    hidden->setVisible(false);
    put(sprite({"w"}), {}, hidden);

    EXPECT_EQ(screen(), Art{"rbgRwgR."});
}

TEST_F(Drawing, AnOrbitTurnCarriesTheChildrenAboutTheAnchorAndStays) {
    open({4, 1});
    // Placed by its middle, the card covers columns 1 and 2, so half a turn about x = 2 swaps
    // them, child included.
    const auto card = scene().add(sprite({"rg"}), {.at = Vec2{2, 0.5F}});
    put(sprite({"b"}), {}, card);
    EXPECT_EQ(screen(), Art{".bg."});
    card->run(act::orbit(0.5F, 0, 180));
    child.wait(1);
    EXPECT_EQ(screen(), Art{".gb."});
    EXPECT_EQ(card->boundingBox(), (Rect{1, 0, 2, 1}));
}

TEST_F(Drawing, AnEnlargedFrameTakesNothingFromItsNeighbours) {
    open({7, 2});
    SpriteFrame frame = frameOf({"rrrr", "rggr", "rrrr"});
    // Just the two g, with r on all sides. At a scale of 3.5 the first pixel's centre lies 0.5 /
    // 3.5 = 0.14 into the frame, where plain linear filtering would mix in about a third of the
    // red neighbour.
    frame.area = {1, 1, 2, 1};
    const auto node = put(make<Sprite>(frame));
    node->setScale(3.5F, 2);
    EXPECT_EQ(screen(), (Art{"ggggggg", "ggggggg"}));
    node->setFlippedX(true);
    EXPECT_EQ(screen(), (Art{"ggggggg", "ggggggg"}));
}

TEST_F(Drawing, EditedAndReplacedTexturesShowTheirNewPixels) {
    open({2, 1});
    put(sprite({"bb"}));
    const auto node = put(sprite({"rg"}));
    EXPECT_EQ(screen(), Art{"rg"});
    // The old pixels have been on the screen by now, so a texture not brought up to date would
    // still show r.
    node->frame().texture->edit().pixels()[0] = kTransparent;
    EXPECT_EQ(screen(), Art{"bg"});
    node->setFrame(frameOf({"wy"}));
    EXPECT_EQ(screen(), Art{"wy"});
    node->setFlippedX(true);
    node->setFrame(frameOf({"bw"}));
    EXPECT_EQ(screen(), Art{"wb"}) << "a new picture keeps the flip";
}

TEST_F(Drawing, ClipsPassAllButFullyTransparentPixelsAndNest) {
    open({5, 3});
    const auto outer = put(ClippingNode::create(stencil({"_wfw_", "_wHw_", "_www_"})));
    put(sprite({"ggggg", "ggggg"}), {0, 1}, outer);
    // The outer stencil passes columns 1 to 3, f and H included, as a pixel needs only some alpha.
    // This one passes columns 0 and 1, so the red shows in column 1 alone.
    const auto inner = put(ClippingNode::create(stencil({"ww_", "ww_", "ww_"})), {}, outer);
    put(ColorLayer::create(kRed), {}, inner);
    put(sprite({"__bbb"}), {}, outer);
    // The earlier clips must leave nothing behind that would let this one through.
    put(ColorLayer::create(kWhite), {}, put(ClippingNode::create(stencil({"____w"}))));
    // A stencil without a picture passes nothing; otherwise the whole screen would turn white.
    put(ColorLayer::create(kWhite), {}, put(ClippingNode::create(make<Sprite>())));
    EXPECT_EQ(screen(), (Art{".rgg.", ".rgg.", ".rbbw"}));
}

TEST_F(Drawing, ScissorsNestAndScaleWithTheFrame) {
    open({8, 2});
    Canvas canvas({4, 1});
    const Rect all = Rect::of(canvas.area());
    canvas.fill({}, all, ink('b'));
    // The canvas of 4 by 1 fills a display of 8 by 2, so one unit is two pixels. Moved by 1, this
    // clip covers x from 1 to 3, which is columns 2 to 5.
    canvas.pushScissor({.origin = {1, 0}}, {0, 0, 2, 1});
    canvas.fill({}, all, ink('g'));
    // Cut to what the outer clip leaves: x from 2 to 3 and y from 0.5 up, so the red fills columns
    // 4 and 5 of the top row.
    canvas.pushScissor({}, {2, 0.5F, 9, 9});
    canvas.fill({}, all, kRed);
    canvas.popScissor();
    canvas.popScissor();
    // Lies outside the outer clip, so it shows only if both have been taken off.
    canvas.fill({}, {0, 0, 0.5F, 1}, kWhite);
    Director::get().view()->render(canvas);
    EXPECT_EQ(artOf(*Director::get().view()->readFrame()), (Art{"wbggrrbb", "wbggggbb"}));
}

TEST_F(Drawing, NinePatchesKeepTheirCornersAtAnySizeAndFlipWithTheirChildren) {
    open({6, 4});
    // The middle is column 2 of row 1, which leaves two columns to its left, one to its right and
    // a row above and below. At 6 by 4 it grows to 3 by 2.
    const auto patch = put(make<NinePatch>(frameOf({"rrgb", "ywwy", "bbgr"}), Rect{2, 1, 1, 1}));
    patch->setSize({6, 4});
    EXPECT_EQ(screen(), (Art{"rrgggb", "ywwwwy", "ywwwwy", "bbgggr"}));

    // Unlike a sprite's, a nine patch's children are mirrored with it: the mark moves from column
    // 1 to column 4.
    const auto mark = put(sprite({"."}), {1, 1}, patch);
    patch->setFlippedX(true);
    EXPECT_EQ(screen(), (Art{"bgggrr", "ywwwwy", "ywww.y", "rgggbb"}));

    mark->removeFromParent();
    patch->setFlippedX(false);
    // Just the corners, 2 + 1 by 1 + 1, with nothing left for the middle.
    patch->setSize({3, 2});
    EXPECT_EQ(screen(), (Art{"......", "......", "rrb...", "bbr..."}));
    patch->setSize({0, 0});
    EXPECT_EQ(screen(), Art(4, "......"));
}

TEST_F(Drawing, ANinePatchStretchesItsMiddleThirdUnlessToldOfAUsableMiddle) {
    open({5, 2});
    put(make<NinePatch>(frameOf({"rgb"}), std::nullopt), {0, 1})->setSize({5, 1});
    // This middle lies outside the 3 by 1 picture, so the thirds are used as if none had been
    // given.
    put(make<NinePatch>(frameOf({"rgb"}), Rect{40, 40, 10, 10}))->setSize({5, 1});
    EXPECT_EQ(screen(), Art(2, "rgggb"));
}

TEST_F(Drawing, ProgressUncoversThePictureFromTheLeftOrClockwise) {
    using enum ProgressTimer::Shape;
    struct Case {
        ProgressTimer::Shape shape;
        float percentage;
        Art expected;
    };
    const Art picture{"rrgg", "rrgg", "bbww", "bbww"};
    open({4, 4});
    // Radial 60 is 216 degrees clockwise from the top. Seen from the centre, the pixel in column 1
    // of the bottom row lies at 198 degrees and shows, while the one above it lies at 225 and does
    // not. A bar over 100 is full, and NAN is empty.
    for (const auto& [shape, percentage, expected] : std::vector<Case>{
             {Bar, 75, {"rrg.", "rrg.", "bbw.", "bbw."}},
             {Bar, 250, picture},
             {Bar, NAN, Art(4, "....")},
             {Radial, 0, Art(4, "....")},
             {Radial, 25, {"..gg", "..gg", "....", "...."}},
             {Radial, 60, {"..gg", "..gg", "..ww", ".bww"}},
             {Radial, 90, {"r.gg", "rrgg", "bbww", "bbww"}},
             {Radial, 100, picture},
         }) {
        scene().removeAllChildren();
        put(make<ProgressTimer>(frameOf(picture), shape))->setPercentage(percentage);
        EXPECT_EQ(screen(), expected) << percentage;
    }
}

TEST_F(Drawing, SegmentsHaveRoundEndsSoftEdgesAndAnEvenColour) {
    open({14, 5});
    const auto lines = put(DrawNode::create());
    // With a radius of 2 the stroke reaches from 0.5 to 7.5. Being half transparent, it would show
    // a stronger red wherever its ends and its middle were drawn over each other.
    lines->drawSegment({2.5F, 2.5F}, {5.5F, 2.5F}, 2, kRed.withAlpha(128));
    lines->drawSegment({11.5F, 2.5F}, {11.5F, 2.5F}, 2, kWhite);
    EXPECT_EQ(screen(),
              (Art{".??????...???.", "?RRRRRR?.?www?", "?RRRRRR?.?www?", "?RRRRRR?.?www?", ".??????...???."}));
}

TEST_F(Drawing, ARenderTextureIsUpsideDownKeepsDestinationAlphaAndOutlivesItsView) {
    open({3, 2});
    const auto picture = stencil({"rrr", "ggg"});
    // Multiplies the picture by the alpha already there and drops the old colour, so it appears
    // only where the first stencil has alpha, and at half strength under the H.
    picture->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    const auto texture = renderToTexture({3, 2}, {stencil({"wH_", "_w_"}), picture});
    EXPECT_EQ(artOf(texture->image()), (Art{"_g_", "rH_"}));
    EXPECT_EQ(renderToTexture({0, -5}, {picture})->size(), Size{});

    open({3, 2});
    // The texture's rows run upside down, so the flip sets them upright.
    put(Sprite::fromTexture(texture))->setFlippedY(true);
    EXPECT_EQ(screen(), (Art{"rR.", ".g."}));
}

TEST_F(Drawing, ACaptureIsTheUprightFrameAsAFile) {
    open({2, 2});
    put(sprite({"rH", "_b"}));
    std::string saved;
    Director::get().captureScreen("shot.png", [&](bool success, const std::string& path) {
        if (success) saved = path;
    });
    Director::get().step(0.1);
    Director::get().draw();
    ASSERT_EQ(saved, writable.path() + "shot.png");
    EXPECT_EQ(artOf(Image::load(saved).value()), (Art{"rR", ".b"}));
}

TEST_F(Drawing, ACaptureAskedForInAStepIsThatStepsFrameAndCallsBackInTheNext) {
    open({2, 1});
    const auto picture = put(sprite({"rb"}));
    std::vector<std::string> saved;
    picture->after(0, [&] {
        for (const char* name : {"shot.png", "again.png"}) {
            Director::get().captureScreen(name, [&](bool success, const std::string& path) {
                if (success) saved.push_back(path);
            });
        }
    });
    Director::get().step(0.1);
    // The frame was read in the step above, so hiding the picture now must not change the files.
    picture->setVisible(false);
    EXPECT_THAT(saved, testing::IsEmpty());
    Director::get().step(0.1);
    ASSERT_THAT(saved, testing::ElementsAre(writable.path() + "shot.png", writable.path() + "again.png"));
    for (const std::string& path : saved) EXPECT_EQ(artOf(Image::load(path).value()), Art{"rb"}) << path;
}

TEST_F(Drawing, ACaptureWhoseSceneHasGoneByTheNextStepNeverCallsBack) {
    open({1, 1});
    for (const bool ending : {false, true}) {
        scene().after(0, [] {
            Director::get().captureScreen("shot.png", [](bool, const std::string&) { ADD_FAILURE() << "called back"; });
        });
        Director::get().step(0.1);
        // Comes between the step that asks for the capture and the one that would call back.
        Director::get().dispatch([ending] {
            if (ending) {
                Director::get().end();
            } else {
                Director::get().runScene(Scene::create());
            }
        });
        Director::get().step(0.1);
        Director::get().step(0.1);
        EXPECT_FALSE(std::filesystem::exists(writable.path() + "shot.png")) << ending;
    }
}

/// Every file and folder in it, by its path there.
std::vector<std::string> contentsOf(const std::string& folder) {
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    // Directories are listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

TEST_F(Drawing, ACaptureThatCannotBeWrittenCallsBackWithFailureAndLeavesNothingBehind) {
    open({2, 2});
    put(sprite({"rH", "_b"}));
    std::filesystem::create_directories(writable.path() + "blocked/shot.png");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"blocked/", {"shot.png"}},  // A folder stands at the file's path.
        {"gone/", {}},               // The writable folder is not there.
    };
    for (const auto& [folder, left] : cases) {
        files::setFolders(packFolder(), writable.path() + folder);
        std::vector<std::pair<bool, std::string>> calls;
        // As the share card asks: its frame is read in this step, and written in the next.
        scene().after(0, [&calls] {
            Director::get().captureScreen(
                "shot.png", [&calls](bool success, const std::string& path) { calls.emplace_back(success, path); });
        });
        Director::get().step(0.1);
        EXPECT_THAT(calls, testing::IsEmpty());
        Director::get().step(0.1);
        // Even on failure the callback gets the path the file would have had.
        EXPECT_THAT(calls, testing::ElementsAre(testing::Pair(false, writable.path() + folder + "shot.png"))) << folder;
        EXPECT_EQ(contentsOf(writable.path() + folder), left) << folder;
    }
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawnAndTheRestIsBatched) {
    const SpriteFrame frame = frameOf({"H"});
    put(sprite({"r"}));
    put(ColorLayer::create(kWhite));
    put(make<Sprite>(frame));
    put(sprite({"r"}))->setVisible(false);
    put(sprite({"r"}))->setOpacity(0);
    put(sprite({"r"}), {-2, 0});
    put(sprite({"r"}), {NAN, 0});
    put(make<Sprite>(frame), {5, 5})->setOpacity(100);

    // The first red lies wholly behind the white layer and is left out. That layer takes 6
    // vertices, and the two sprites sharing a frame take 12 in one batch, which the unseen nodes
    // between them do not split.
    Canvas canvas(visibleSize());
    Director::get().paint(canvas);
    EXPECT_THAT(canvas.batches(), testing::ElementsAre(testing::Field(&Canvas::Batch::vertexCount, 6),
                                                       testing::Field(&Canvas::Batch::vertexCount, 12)));
}

TEST_F(Drawing, ATurnedFillWhoseBoxCoversTheScreenHidesOnlyWhatItCovers) {
    open({4, 4});
    put(ColorLayer::create(kRed));
    // The turned square's box is about 5.7 wide and covers the screen, but the square does not
    // reach the corners. Judging by the box alone would drop the red layer and leave them empty.
    scene().add(make<ColorLayer>(kWhite, Size{4, 4}))->setRotation(45);
    EXPECT_EQ(screen(), (Art{"rwwr", "wwww", "wwww", "rwwr"}));
}

}  // namespace
}  // namespace testing_support
