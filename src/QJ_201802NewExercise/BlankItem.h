#pragma once

#include "QJ_201802NewExercise/ChoiceItem.h"
#include "QJ_201802NewExercise/OptionButton.h"

namespace zorbi {

/// A sentence with a blank above two buttons.
class BlankItem : public ChoiceItem {
protected:
    struct Blank {
        std::string showText;
        std::string upper;
        std::string lower;
        std::string right;
    };

    /// Draws which of the first two `choices` goes on top.
    static Blank drawBlank(const Value& sentence, const ValueList& choices, std::string right);
    void addBlank(const std::string& sentence, const Ref<OptionButton>& upper, const Ref<OptionButton>& lower);
};

}  // namespace zorbi
