#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"

namespace zorbi {

/// One question-and-answer game of the spell loading screen. Either the robot asks and the child taps the words of an
/// answer, or the child taps the words of a question and the robot replies.
struct AskGame {
    enum class Asker { Robot, Child };

    /// An order of words that ends the game, and what the board shows then.
    struct Ending {
        std::vector<std::string> words;
        std::string text;
        /// The robot's face for its reply.
        std::string face;
    };

    /// Draws a kind, one of its games and the robot's reply at random. Throws when that game cannot be played.
    static AskGame draw(const engine::ValueMap& loadingData);

    Asker asker = Asker::Robot;
    std::string face;
    /// Empty when the child asks.
    std::string question;
    std::vector<std::string> tileWords;
    std::vector<Ending> endings;
};

}  // namespace zorbi
