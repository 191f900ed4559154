/*
 * Sets up the role-play in which the child repeats after the model, and shows a star before going
 * on to the playback screen or the next question.
 */
#include "homework/roleplay/QJSC_RoleRepeat.h"

namespace zorbi {

Ref<QJSC_RoleRepeat> QJSC_RoleRepeat::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_RoleRepeat>({"QJSC_RoleRepeat.cpp", "init"}, "init() error!", question, delay);
}

// The extra slot is for the star of the playback screen.
QJSC_RoleRepeat::QJSC_RoleRepeat()
    : RolePlay(kRecordID, {.repeatsAfterModel = true,
                           .microphoneSlides = false,
                           .extraStarSlots = 1,
                           .effectCache = PlaybackScreen::Cache::Unload}) {}

void QJSC_RoleRepeat::passToPlayback() {
    showStarThen([this] { enterProductLayer(); });
}

void QJSC_RoleRepeat::passToEnd() {
    showStarThen([this] { closeAndGoOn(); });
}

// The base only stops the music, which would leave the icon of the current card moving.
void QJSC_RoleRepeat::hush() {
    RolePlay::hush();
    currentCard().restIcon();
}

}  // namespace zorbi
