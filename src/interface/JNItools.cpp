/*
 * Forwards calls from the game to static methods of the host's Java classes. Each wrapper fixes
 * some or all of the class, the method name and the argument types, and callStatic does the work;
 * its template argument is the Java result, and without one nothing comes back. Method names are
 * plain strings that the compiler cannot check, so a misspelt one shows up just as a call without
 * effect or an empty result. Nothing is cached here: each query asks the host again.
 */
#include "interface/JNItools.h"

#include "app/PersonalApi.h"
#include "engine/java/JavaCall.h"

namespace zorbi {

using namespace hostClass;
using java::callStatic;

// The recorder and scorer.

void JNItools::callJavaStaticVoidMethod_Record(const std::string& method) { callStatic(kRecordManager, method); }

// A result of 0 may be the host's answer or a method it lacks; callers cannot tell the two apart.
int JNItools::callJavaStaticIntegerMathod_Record(const std::string& method) {
    return callStatic<int>(kRecordManager, method);
}

void JNItools::callJavaStaticStringInteger2Method_Record(const std::string& method, const std::string& text, int a,
                                                         int b) {
    callStatic(kRecordManager, method, text, a, b);
}

bool JNItools::callJavaMathod_RecordManager_isOpenMicrophone() {
    // False also comes back when the host has no such method, so it does not prove that the
    // microphone is closed.
    return callStatic<bool>(kRecordManager, "sendMSG_isOpenMicrophone");
}

void JNItools::callJavaMathod_RecordManager_beginRecord() { callStatic(kRecordManager, "sendMSG_SBC_startRecord"); }
void JNItools::callJavaMathod_RecordManager_stopRecord() { callStatic(kRecordManager, "sendMSG_stopRecord"); }
// Not interchangeable with stopRecord: this one calls the SBC method, the counterpart by name of
// the one that beginRecord starts with.
void JNItools::callJavaMathod_RecordManager_stopRecord2() { callStatic(kRecordManager, "sendMSG_SBC_stopRecord"); }
void JNItools::callJavaMathod_RecordManager_stopAudio2() { callStatic(kRecordManager, "sendMSG_SBC_stopAudio2"); }
void JNItools::callJavaMathod_RecordManager_setCanPlayTrue() {
    callStatic(kRecordManager, "sendMSG_SBC_setCanPlayTrue");
}

void JNItools::callJavaMathod_RecordManager_setTemporarySavePathTrue() {
    callStatic(kRecordManager, "sendMSG_setTemporarySavePathTrue");
}

void JNItools::callJavaMathod_RecordManager_setTemporarySavePathFalse() {
    callStatic(kRecordManager, "sendMSG_setTemporarySavePathFalse");
}

float JNItools::callJavaMathod_RecordManager_getRecordAudioDuration(const std::string& path, int /*unused*/) {
    // The second parameter is ignored. A duration of 0 can also mean that the host lacks the
    // method.
    return callStatic<float>(kRecordManager, "sendMSG_getMediaDuring", path);
}

void JNItools::callJavaMathod_RecordManager_InitTextValue(const std::string& text, int isWord) {
    callStatic(kRecordManager, "sendMSG_InitRecordText", text, isWord);
}

void JNItools::callJavaMathod_RecordManager_setRecordAudioFilePath(const std::string& path) {
    callStatic(kRecordManager, "sendMSG_setRecordAudioFilePath", path);
}

void JNItools::callJavaMathod_setRecordMaxTime(float seconds) {
    // This call and getLastRecordAudio go to kRecordManagerCS, unlike the other recorder calls, so
    // moving them to kRecordManager would address a different class.
    callStatic(kRecordManagerCS, "setRecordMaxTime", seconds);
}

std::string JNItools::callJavaMathod_getLastRecordAudio() {
    return callStatic<std::string>(kRecordManagerCS, "getLastRecordAudio");
}

// The session that the host wants.

int JNItools::callJavaStaticIntegerMathod_sendMSG_getType() {
    return callStatic<int>(kReadGamesActivity, "sendMSG_getType");
}

int JNItools::callJavaStaticIntegerMathod_sendMSG_getOrderNumber() {
    return callStatic<int>(kReadGamesActivity, "sendMSG_getOrderNumber");
}

// Returns text, despite the Integer in its name.
std::string JNItools::callJavaStaticIntegerMathod_sendMSG_getSearchPath() {
    return callStatic<std::string>(kReadGamesActivity, "sendMSG_getSearchPath");
}

// Asked of the record manager, while the other session queries go to the reading activity.
bool JNItools::callJavaMathod_getIsPaperTest() { return callStatic<bool>(kRecordManager, "sendMSG_getIsPaperTest"); }

// Results, sharing and video.

void JNItools::callJavaStaticIntegerMathod_uploadData(const HomeWorkResultMap& result, const std::string& paperId,
                                                      int coins, int stars) {
    // The whole result travels as one JSON text, so a new field belongs in homeworkJson and leaves
    // the Java signature alone. callUploadingGrade instead hands its grades to callStatic as they
    // are.
    callStatic(kRecordManager, "uploadMivraData", homeworkJson(result, paperId, coins, stars));
}

void JNItools::callUploadingGrade(const std::string& paperId, int seconds, const GradeUpload& grades) {
    callStatic(kGameActivity, "callUploadingGrade", paperId, seconds, grades);
}

void JNItools::call_GameActivity_updateQRCode() { callStatic(kGameActivity, "updateQRCode"); }

void JNItools::callJavaMathod_xiulianShare(const std::string& path) {
    callStatic(kGameActivity, "sendMSG_XIULIAN_Share", path);
}

void JNItools::callJavaStaticPlayVideo(const std::string& location, const std::string& title) {
    callStatic(kPlayVideoActivity, "toPlayActivity", location, title);
}

// The ways back.

void JNItools::callClickBack(int code) { callStatic(kReadGamesActivity, "callClickBack", code); }

void JNItools::callJavaPaseKeyBack() {
    // The engine is told to shut down first, before the host is asked to leave the game.
    callJavaStaticVoidMethod_Record("sendMSG_SBC_destroyEngine");
    // Relies on the order of the game numbers: kMemoryCards and those above it return to the
    // reading activity, lower ones to the game activity. A new number must fall on the right side
    // of that border.
    const bool fromReading = PersonalApi::readGameID >= gameId::kMemoryCards;
    callJavaStaticVoidMathod(fromReading ? kReadGamesActivity : kGameActivity, "callClickBack");
}

// Any class and method.

void JNItools::callJavaStaticVoidMathod(const std::string& classPath, const std::string& method) {
    // The class path is written with slashes, as in the hostClass constants, which can be passed
    // here directly.
    callStatic(classPath, method);
}

void JNItools::callJavaStaticIntegerMathod(const std::string& classPath, const std::string& method, int number) {
    callStatic(classPath, method, number);
}

void JNItools::callJavaStaticStringMathod(const std::string& classPath, const std::string& method,
                                          const std::string& text) {
    callStatic(classPath, method, text);
}

// Returns the host's bool although its name says Void; the name refers to the absence of an
// argument.
bool JNItools::callJavaStaticVoidMathodgetbool(const std::string& classPath, const std::string& method) {
    return callStatic<bool>(classPath, method);
}

bool JNItools::callJavaStaticStringMathodgetbool(const std::string& classPath, const std::string& method,
                                                 const std::string& text) {
    return callStatic<bool>(classPath, method, text);
}

std::string JNItools::callJavaStaticStringMathodgetstring(const std::string& classPath, const std::string& method) {
    return callStatic<std::string>(classPath, method);
}

}  // namespace zorbi
