#pragma once

#include <functional>

#include "shared/Screen.h"

namespace zorbi {

/// Asks whether the child really wants to leave. It takes every touch; a tap beside its board withdraws it.
class CloseLayer final : public ColorLayer {
public:
    static Ref<CloseLayer> create(std::function<void()> onConfirm, std::function<void()> onWithdraw) {
        return make<CloseLayer>(std::move(onConfirm), std::move(onWithdraw));
    }
    CloseLayer(std::function<void()> onConfirm, std::function<void()> onWithdraw);
};

}  // namespace zorbi
