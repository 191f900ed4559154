#pragma once

#include <string>
#include <vector>

#include "support/SampleStage.h"
#include "system/restless/Dice.h"

namespace restless {

/// The list of a homework run or a paper.
struct Lesson {
    struct Item {
        std::string style;
        std::string id;
        /// Of a dialogue; 0 for any other kind.
        int lines = 0;
        /// All its texts, run together and in small letters.
        std::string texts;

        bool mentions(const std::string& text) const;
    };

    /// Mostly a few of the sample's items in any order, some twice in a row, each under an id of its own: that brings
    /// every kind next to every other, and the end within reach. Now and then it is the whole sample.
    static Lesson deal(testing_support::SampleStage& stage, const std::string& listFile, Dice& dice);

    std::string paperId;
    int paperSeconds = 0;
    /// Without the closing "End".
    std::vector<Item> items;
};

}  // namespace restless
