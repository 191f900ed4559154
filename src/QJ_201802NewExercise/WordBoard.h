#pragma once

#include <string>

#include "QJ_201802NewExercise/Options.h"

namespace zorbi {

/// A word or a sentence on a board that turns yellow at once when it is chosen.
class WordBoard final : public Option {
public:
    explicit WordBoard(const std::string& text);

    void setChosen(bool chosen) override;

private:
    Ref<Sprite> plain_;
    Ref<Sprite> highlight_;
};

}  // namespace zorbi
