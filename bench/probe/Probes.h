#pragma once

#include <functional>
#include <set>

// A probe takes the place of the host's frame step. It steps the engine, draws as a window would, and prints what it
// measured in lines that start with "@". Times are in milliseconds.

namespace bench {

using Probe = std::function<void(double seconds)>;

/// Prints "@drawn" after the first frame, and ends the process.
Probe firstFrameProbe();

/// Prints "@frame NUMBER SCREEN IS_CHANGE WORK OWN DRAW" for every frame and "@bare TIME" now and then. WORK is all
/// that the host and the library did since the frame before, OWN the stepping and batching alone. DRAW is 0 for a frame
/// that was skipped to save time, which one with anything new to upload never is.
Probe surveyProbe();

/// Holds each of those frames still, draws it in turns with the bare one, and prints "@pair NUMBER OURS BARE".
Probe closeLookProbe(std::set<long> frames);

}  // namespace bench
