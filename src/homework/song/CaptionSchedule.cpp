/*
 * Turns a song's caption list into timed entries, then hands out their indices in order as the
 * caller's clock reaches each start time.
 */
#include "homework/song/CaptionSchedule.h"

namespace zorbi {
namespace {

constexpr float kUntilNextCaption = -1;

}  // namespace

CaptionSchedule::CaptionSchedule(const engine::ValueList& info) {
    for (const engine::Value& entry : info) {
        musicData next{.startTime = entry.at("beganTime").asFloat(),
                       .duration = entry.at("continueTime").asFloat(),
                       .caption = entry.at("caption").asString(),
                       .keyword = entry.at("keyword").asString()};
        // Only the next entry tells how long such a caption lasts: starts of 2 and 5.5 give 3.5. A
        // last caption has no successor and keeps -1.
        if (!captions_.empty() && captions_.back().duration == kUntilNextCaption) {
            captions_.back().duration = next.startTime - captions_.back().startTime;
        }
        captions_.push_back(std::move(next));
    }
}

std::optional<std::size_t> CaptionSchedule::takeDue(float clock) {
    if (next_ == captions_.size() || clock < captions_[next_].startTime) return std::nullopt;
    return next_++;
}

}  // namespace zorbi
