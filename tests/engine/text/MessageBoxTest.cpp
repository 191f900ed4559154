/*
 * Paints the message box onto a canvas and judges it by its vertices, six to a quad. One test
 * checks that short and huge texts stay within the screen, the other that the newest message is
 * still painted after the engine has ended and goes at a tap.
 */
#include "engine/render/Canvas.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using MessageBoxTest = testing_support::Stage;

constexpr std::size_t kVerticesPerQuad = 6;

Canvas painted(Size screen) {
    Canvas canvas(screen);
    messageBox::paint(canvas, screen);
    return canvas;
}

TEST_F(MessageBoxTest, AnyTextStaysOnTheScreenInBothOrientations) {
    for (const std::string& text : {std::string("出错了"), std::string(400, 'W'), std::string(20'000, 'W')}) {
        messageBox::show(text, text);
        for (const Size screen : {Size{1080, 1920}, Size{1136, 640}}) {
            const Canvas canvas = painted(screen);
            const Rect inside{20, 20, screen.width - 40, screen.height - 40};
            // Leaves out the first quad, which may reach beyond the margin of 20 that holds for
            // the rest.
            const auto card = std::span(canvas.vertices()).subspan(kVerticesPerQuad);
            // A long text may be cut, but not below 400 quads: the three texts require 3, 400 and
            // 400.
            EXPECT_GE(card.size() / kVerticesPerQuad, std::min<std::size_t>(utf8::length(text), 400));
            for (const auto& vertex : card) ASSERT_TRUE(inside.contains(vertex.position)) << text.size();
        }
    }
}

TEST_F(MessageBoxTest, ShowsTheLatestMessageAfterTheEngineHasEndedUntilItIsTapped) {
    scene();
    messageBox::show("Error", "one");
    const std::size_t first = painted(visibleSize()).vertices().size();
    Director::get().dispatch([] {
        messageBox::show("Error", "three");
        Director::get().end();
    });
    Canvas canvas(visibleSize());
    Director::get().paint(canvas);
    // The titles are equal and "three" has two letters more than "one", hence two quads more.
    EXPECT_EQ(canvas.vertices().size(), first + 2 * kVerticesPerQuad);

    child.tap(percent(50, 50));
    EXPECT_TRUE(painted(visibleSize()).vertices().empty());
}

}  // namespace
