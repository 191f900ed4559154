/*
 * Runs one tracing, or two in a row: following_ holds the small letter of a pair until the capital
 * is done, and its being empty marks the letter that counts for the star and ends the page.
 */
#include "homework/letters/WriteLettersFather.h"

#include <utility>

#include "homework/Motions.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

constexpr float kPauseBeforeSlide = 1;
constexpr float kSlideTime = 0.5F;
constexpr float kSmallLetterDelay = 2;

}  // namespace

Ref<WriteLettersFather> WriteLettersFather::createLayer(const ValueMap& question, bool demonstrateFirst, float delay) {
    // Without a message of its own, the error text says what was missing.
    return createPage<WriteLettersFather>({"WriteLettersFather.cpp", "init"}, {}, question, delay, demonstrateFirst);
}

void WriteLettersFather::initView(const ValueMap& question) {
    const std::string letter = valueOrNull(question, "letter").asString();
    const std::string setting = valueOrNull(question, "bs").asString();
    const bool bothCases = isNone(setting);

    LetterForm first =
        LetterForm::load(letter, bothCases || setting == "max" ? LetterCase::Capital : LetterCase::Small);
    // Has to be set before addLetter, which reads it to decide whether a star is counted.
    if (bothCases) following_ = LetterForm::load(letter, LetterCase::Small);
    addLetter(std::move(first), startDelay(), 0);
}

void WriteLettersFather::addLetter(LetterForm form, float delay, float x) {
    if (!following_) allStarCountAdding(1);
    auto done = [this] { following_ ? slideSmallLetterIn() : finishWithStar(centre()); };
    letter_ = add(make<WriteLetters>(std::move(form), demonstrateFirst_, delay, done), {.at = Vec2{x, 0}});
}

void WriteLettersFather::slideSmallLetterIn() {
    // The old letter gets its exit first, because addLetter points letter_ at the new one. The
    // exchange empties following_ before addLetter runs, so the small letter counts the star.
    letter_->run(act::sequence(slideLeft(kPauseBeforeSlide, kSlideTime), act::removeSelf()));
    addLetter(*std::exchange(following_, std::nullopt), startDelay() + kSmallLetterDelay, width());
    letter_->run(slideLeft(kPauseBeforeSlide, kSlideTime));
}

}  // namespace zorbi
