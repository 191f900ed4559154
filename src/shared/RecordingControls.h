#pragma once

#include <functional>
#include <string_view>

#include "shared/Screen.h"

namespace zorbi {

/// The seconds in which a microphone's ring fills. It only shows that time passes; the host's limit ends the recording.
float ringTimeFor(std::string_view text);

/// Adds the invisible button that ends a recording; it takes taps once it is given a place and a size. It has a menu of
/// its own in front of everything, so it hears taps while its screen takes none, and it lets them through.
Ref<MenuItem> addEndRecordButton(Node& screen, std::function<void()> onTap);

/// Ends the recording if a tap may do that now, and says whether it did.
bool endRecordingByTap();

}  // namespace zorbi
