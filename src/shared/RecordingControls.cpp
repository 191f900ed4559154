/*
 * Times a microphone's ring by its text and lets a tap end the recording, at most once for each
 * time endByTouch is set.
 */
#include "shared/RecordingControls.h"

#include <utility>

#include "app/AppSession.h"
#include "interface/QJInterface.h"
#include "shared/LessonText.h"

namespace zorbi {

float ringTimeFor(std::string_view text) { return isSingleWord(text) ? 18 : 38; }

Ref<MenuItem> addEndRecordButton(Node& screen, std::function<void()> onTap) {
    constexpr int kInFront = 10000;
    const auto menu = screen.add(Menu::create(), {.z = kInFront});
    menu->setSwallows(false);
    return menu->add(MenuItem::create(nullptr, nullptr, std::move(onTap)), {.name = "endRecord"});
}

bool endRecordingByTap() {
    // The exchange clears the flag as it reads it, so a second tap returns false and the host is
    // told once.
    if (!std::exchange(AppSession::get().endByTouch, false)) return false;
    QJInterface::touchToEndRecrod();
    return true;
}

}  // namespace zorbi
