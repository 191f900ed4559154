// What the host's recorder and scorer report.

#include "interface/QJInterface.h"
#include "interface/exports/Entry.h"

using namespace zorbi;

extern "C" {

// Passes the events of the host's recorder and scorer on to QJInterface, and its pause and resume
// requests to the engine's director. All but one of the forwarded calls go through onStage. Java
// strings become text inside the callback, which holds env and the string by reference, so the
// callback has to run before the entry point returns.
JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_recordFinishedSuccessedCallBack(JNIEnv* env, jobject,
                                                                                               jstring path) {
    onStage([&] { QJInterface::recordFinishedCallBack(toText(env, path)); });
}

JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_recordFinishedFailedCallBack(JNIEnv*, jobject) {
    // Handed over as a plain function, since there is no argument to convert or capture.
    onStage(QJInterface::noVoiceOvertimeCallBack);
}

JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_playRecordAudioFinishedCallBack(JNIEnv*, jobject) {
    onStage(QJInterface::playRecordVoiceCallBack);
}

/// Hosts call it, but no screen waits for it.
JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_recordAudioStartCallBack(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_transferResultDetail(JNIEnv* env, jobject, jstring json,
                                                                                    jboolean valid) {
    // The text goes on unparsed, and the verdict travels beside it as a separate flag.
    onStage([&] { QJInterface::transferResultDetail(toText(env, json), valid); });
}

JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_setAllowEndTouchRecordFalse(JNIEnv*, jobject) {
    guarded([&] { QJInterface::setAllowEndTouchRecordFalse(); });
}

JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_pauseTheGame(JNIEnv*, jobject) {
    onStage([&] { engine::Director::get().setPaused(true); });
}

JNIEXPORT void JNICALL Java_com_vostel_jni_RecordManagerNative_resumeTheGame(JNIEnv*, jobject) {
    onStage([&] { engine::Director::get().setPaused(false); });
}

}  // extern "C"
