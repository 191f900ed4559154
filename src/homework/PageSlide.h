#pragma once

#include <vector>

#include "shared/Screen.h"

namespace zorbi {

/// Moves a page in from the right and others out to the left. It runs on their parent, so that no page can stop it.
class PageSlide final : public IntervalAction {
public:
    static constexpr float kTime = 0.5F;

    /// Puts the incoming page at the right edge.
    PageSlide(Node& incoming, const std::vector<Ref<Node>>& outgoing);

private:
    struct Move {
        Ref<Node> page;
        float from;
        float to;
    };

    void step(Node& parent, float fraction) override;

    std::vector<Move> moves_;
};

}  // namespace zorbi
