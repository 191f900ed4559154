#pragma once

#include <vector>

#include "homework/song/CaptionSchedule.h"
#include "shared/Screen.h"

namespace zorbi {

/// A song's captions in one row, which scrolls to the left.
class CaptionStrip : public Node {
public:
    explicit CaptionStrip(const std::vector<musicData>& captions);

    /// Brings the first caption near the middle by the time that it is sung.
    void leadIn(float seconds);
    /// Makes a caption current: it takes its colour, and reaches the middle when its time is up.
    void captionMove(std::size_t index, float duration);

private:
    void addTTF_frist(const std::vector<musicData>& captions);

    std::vector<Ref<Label>> labels_;
    Ref<Label> current_;
};

}  // namespace zorbi
