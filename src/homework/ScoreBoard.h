#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// Flashes a recording's score: green with "+1" when it passes, else orange.
class ScoreBoard {
public:
    explicit ScoreBoard(Node& parent);

    void show(float score, int passMark);

private:
    Ref<Sprite> board_;
    Ref<Sprite> icon_;
    Ref<Label> plusOne_;
    Ref<Label> score_;
};

}  // namespace zorbi
