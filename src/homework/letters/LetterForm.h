#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "homework/letters/LetterStrokes.h"

namespace zorbi {

enum class LetterCase { Capital, Small };

/// All that it takes to show and trace one letter in one case.
struct LetterForm {
    std::vector<Stroke> strokes;
    engine::SpriteFrame outline;
    engine::SpriteFrame finished;
    engine::SpriteFrame vehicle;
    std::string letterAudio;
    std::string instructionAudio;

    /// `letter` may be in either case. Throws when its strokes or one of its pictures cannot be had.
    static LetterForm load(std::string letter, LetterCase letterCase);
};

/// The voice that counts the strokes, from 1.
std::string strokeAudio(std::size_t number);

}  // namespace zorbi
