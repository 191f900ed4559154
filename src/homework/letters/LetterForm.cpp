/*
 * Gathers what is needed to show and trace one letter in one case. The letter in small form and
 * its case build the names under which strokes, pictures and voices are found. Strokes and
 * pictures are loaded at once, while the voices are only given as paths.
 */
#include "homework/letters/LetterForm.h"

#include <fmt/core.h>

#include "engine/widgets/Sprite.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

std::string inFolder(const std::string& name) { return "gamePublic/game/writeLetters/" + name; }

engine::SpriteFrame picture(const std::string& name) { return engine::Sprite::require(inFolder(name))->frame(); }

}  // namespace

LetterForm LetterForm::load(std::string letter, LetterCase letterCase) {
    letter = inSmallLetters(std::move(letter));
    const bool capital = letterCase == LetterCase::Capital;
    // "B" as a capital gives "b_max", which is both the key of its strokes and the start of its
    // picture names.
    const std::string name = letter + (capital ? "_max" : "_min");
    // For that letter "write" gives word_juzi_w_writeupperb.mp3 in the folder wordAudio/b, and an
    // empty verb gives word_juzi_w_upperb.mp3.
    const auto voice = [&](const char* verb) {
        return inFolder(
            fmt::format("wordAudio/{0}/word_juzi_w_{1}{2}{0}.mp3", letter, verb, capital ? "upper" : "lower"));
    };
    return {
        .strokes = analyzeJson(inFolder("lettersInfo.txt"), name),
        .outline = picture(name + "_line.png"),
        .finished = picture(name + ".png"),
        .vehicle = picture(capital ? "smallPlane.png" : "smallCar.png"),
        .letterAudio = voice(""),
        .instructionAudio = voice("write"),
    };
}

std::string strokeAudio(std::size_t number) { return inFolder(fmt::format("a_b1_u0_l1_danci_w_{}.mp3", number)); }

}  // namespace zorbi
