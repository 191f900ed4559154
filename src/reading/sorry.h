#pragma once

#include "reading/GameScreen.h"

namespace zorbi {

/// The notice that stands in for a game that cannot be set up.
class sorry final : public GameScreen {
public:
    static Ref<sorry> create() { return make<sorry>(); }
    sorry();

    void backCallBack() override;
};

}  // namespace zorbi
