#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files/Value.h"

namespace zorbi {

/// One caption of a song. Times are seconds.
struct musicData {
    float startTime = 0;
    /// How long it stays current; 0 or less brings it to the middle at once.
    float duration = 0;
    std::string caption;
    /// What its ball shows.
    std::string keyword;
};

/// Says when each caption of a song becomes current.
class CaptionSchedule {
public:
    CaptionSchedule() = default;
    /// From a song's "mInfo". Throws when a caption lacks a key.
    explicit CaptionSchedule(const engine::ValueList& info);

    const std::vector<musicData>& captions() const { return captions_; }
    /// The index of the next caption, once its time has come. They come strictly in list order, one a call.
    std::optional<std::size_t> takeDue(float clock);
    void rewind() { next_ = 0; }

private:
    std::vector<musicData> captions_;
    std::size_t next_ = 0;
};

}  // namespace zorbi
