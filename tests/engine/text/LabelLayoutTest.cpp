#include <linebreak.h>

#include "engine/render/Canvas.h"
#include "support/Stage.h"

namespace {

/// Every layout of a wrapping label asks once where its lines may break, so this counts layouts.
int breakSearches = 0;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker dictates these names.
extern "C" {

void __real_set_linebreaks_utf32(const utf32_t* text, size_t length, const char* language, char* breaks);

void __wrap_set_linebreaks_utf32(const utf32_t* text, size_t length, const char* language, char* breaks) {
    ++breakSearches;
    __real_set_linebreaks_utf32(text, length, language, breaks);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

using namespace engine;
using LabelLayout = testing_support::Stage;

TEST_F(LabelLayout, IsRedoneOnlyWhenTheTextOrItsShapeChanges) {
    const auto label =
        scene().add(Label::create("the cat sat on the mat", {.size = 40, .wrapWidth = 200}), {.at = percent(50, 50)});
    label->run(act::together(act::moveBy(1, {100, 0}), act::fadeTo(1, 100), act::scaleTo(1, 2), act::rotateBy(1, 90),
                             act::tintTo(1, kRed)));
    const auto paint = [] {
        Canvas canvas(visibleSize());
        Director::get().paint(canvas);
    };
    breakSearches = 0;
    for (int frame = 0; frame < 10; ++frame) {
        child.wait(0.1);
        paint();
        label->setText(label->text());
        label->setTextColor(kWhite);
        label->setLetterColor(2, kRed);
        label->setAlign(Align::Left);
        label->setWrapWidth(200);
        EXPECT_EQ(label->size().width, 200);
    }
    EXPECT_EQ(breakSearches, 1);

    label->setText("the dog");
    paint();
    label->setWrapWidth(100);
    paint();
    EXPECT_EQ(breakSearches, 3);
}

}  // namespace
