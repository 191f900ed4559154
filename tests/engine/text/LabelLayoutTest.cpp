/*
 * Counts how often text is laid out, and makes ICU fail on demand to see how lines break without
 * it. Both work by wrapping functions at link time: the wrapper notes the call or fails it, and
 * otherwise passes it on to the real function. The tests steer the wrappers through the two
 * variables below, which keep their values from one test to the next and so have to be set back.
 */
#include <unicode/ubrk.h>

#include "engine/render/Canvas.h"
#include "engine/text/TextLayout.h"
#include "support/LabelLines.h"
#include "support/Stage.h"

namespace {

// Raised by the wrapper on each call that reaches it. A test sets it to 0 before it counts.
int layouts = 0;
/// Until it is cleared, ICU fails to take any text.
bool icuFails = false;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker dictates these names.
extern "C" {

engine::TextLayout
__real__ZN6engine10layOutTextESt17basic_string_viewIDiSt11char_traitsIDiEERKNS_4FontERKNS_9TextStyleEf(
    std::u32string_view text, const engine::Font& font, const engine::TextStyle& style, float lineHeight);

// With the linker's wrap option, calls to the function arrive here, and the name with __real_
// leads to the original. The mangled name spells out the parameter types, so a change to the
// signature of layOutText means new names here as well.
engine::TextLayout
__wrap__ZN6engine10layOutTextESt17basic_string_viewIDiSt11char_traitsIDiEERKNS_4FontERKNS_9TextStyleEf(
    std::u32string_view text, const engine::Font& font, const engine::TextStyle& style, float lineHeight) {
    ++layouts;
    return __real__ZN6engine10layOutTextESt17basic_string_viewIDiSt11char_traitsIDiEERKNS_4FontERKNS_9TextStyleEf(
        text, font, style, lineHeight);
}

// ICU's names carry its major version.
void U_ICU_ENTRY_POINT_RENAME(__real_ubrk_setText)(UBreakIterator* iterator, const UChar* text, int32_t length,
                                                   UErrorCode* status);

void U_ICU_ENTRY_POINT_RENAME(__wrap_ubrk_setText)(UBreakIterator* iterator, const UChar* text, int32_t length,
                                                   UErrorCode* status) {
    // The error goes out through the status, as ICU reports its own, and the iterator is left as
    // it was.
    if (icuFails) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return;
    }
    U_ICU_ENTRY_POINT_RENAME(__real_ubrk_setText)(iterator, text, length, status);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

using namespace engine;
using testing::HasSubstr;
using testing_support::linesOf;
using testing_support::widthOf;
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
    layouts = 0;
    for (int frame = 0; frame < 10; ++frame) {
        child.wait(0.1);
        paint();
        // Setting what the label already has, or changing nothing but colours, must not count as a
        // new shape. The same goes for the movement, fading, scaling, turning and tinting that run
        // meanwhile.
        label->setText(label->text());
        label->setTextColor(kWhite);
        label->setLetterColor(2, kRed);
        label->setAlign(Align::Left);
        label->setWrapWidth(200);
        EXPECT_EQ(label->size().width, 200);
    }
    EXPECT_EQ(layouts, 1);

    label->setText("the dog");
    // Painting between the two changes makes each cost its own layout, so the count goes from 1 to
    // 3.
    paint();
    label->setWrapWidth(100);
    paint();
    EXPECT_EQ(layouts, 3);
}

TEST_F(LabelLayout, BreaksAtBlanksAndBetweenCharactersWhenICUFails) {
    const auto lines = [](const std::string& text, float width) {
        return linesOf(*Label::create(text, {.size = 100, .wrapWidth = width}));
    };
    icuFails = true;
    // The full stop would go to the next line with the character before it.
    EXPECT_EQ(lines("我爱学习。好", 400), "我爱学习|。好");
    EXPECT_EQ(lines("one two three", widthOf("one two")), "onetwo|three");
    // Without ICU a flag falls apart into its two letters, whereas a blank still ends a line.
    EXPECT_EQ(lines("a 🇬🇧", 1), "a|🇬|🇧");
    // Has to be cleared before the test ends, or later labels in this program would be broken
    // without ICU too.
    icuFails = false;
    EXPECT_EQ(lines("我爱学习。好", 400), "我爱学|习。好");
    // Three texts met the failure, but it is logged once.
    EXPECT_EQ(std::ranges::count_if(logLines,
                                    [](const std::string& line) {
                                        return line.find("cannot find where lines break") != std::string::npos;
                                    }),
              1);
}

}  // namespace
