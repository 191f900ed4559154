#pragma once

#include <functional>

#include "shared/Screen.h"

namespace zorbi {

/// Asks whether the child really wants to leave. It takes every touch; a tap beside its board withdraws it.
class CloseLayer final : public ColorLayer {
public:
    static Ref<CloseLayer> create(std::function<void()> onConfirm) { return make<CloseLayer>(std::move(onConfirm)); }
    explicit CloseLayer(std::function<void()> onConfirm);
};

}  // namespace zorbi
