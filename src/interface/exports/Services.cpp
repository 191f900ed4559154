// The settings of the reading games, the end of the engine, and the services that any of the host's threads may use.

#include "NativeKey.h"
#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "engine/files/Files.h"
#include "interface/JNItools.h"
#include "interface/exports/Entry.h"

using namespace zorbi;

extern "C" {

// Takes settings and service calls from several of the host's Java classes and hands each to the
// part of the program that does the work. Only the end of the engine goes through onStage; the
// other forwarded calls use guarded, which also carries a result back where Java expects one. The
// virtual machine finds these functions by names that spell package, class and method, so renaming
// one side alone breaks the link.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_library_ReadGamesActivity_setModelTag(JNIEnv*, jobject, jint model) {
    guarded([&] { AppSession::get().setModel(model); });
}

// Starts nothing by itself: it leaves the two numbers in static fields of PersonalApi, where a
// later call overwrites them.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_library_ReadGamesActivity_startIntensiveReadingGame(JNIEnv*, jobject,
                                                                                                       jint issue,
                                                                                                       jint game) {
    PersonalApi::qiShu = issue;
    PersonalApi::readGameID = game;
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_App_finishedTheGameEngine(JNIEnv*, jobject) {
    // Ending the engine acts on the director, so it takes the same route as pausing and resuming.
    onStage([&] { engine::Director::get().end(); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_library_MakeStoryRecordManager50_convertWAV2MP3(JNIEnv* env, jobject,
                                                                                                   jstring wavPath,
                                                                                                   jstring mp3Path) {
    guarded([&] { JNItools::convertWAV2MP3(toText(env, wavPath), toText(env, mp3Path)); });
}

// The same conversion for a second Java class. A change to one of the two entries belongs in the
// other as well.
JNIEXPORT void JNICALL Java_com_chivox_RecordManagerCS_convertWAV2MP3(JNIEnv* env, jobject, jstring wavPath,
                                                                      jstring mp3Path) {
    guarded([&] { JNItools::convertWAV2MP3(toText(env, wavPath), toText(env, mp3Path)); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_base_BaseMivraActivity_addSearchPath(JNIEnv* env, jobject,
                                                                                        jstring path) {
    guarded([&] { engine::files::addSearchPath(toText(env, path)); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_base_BaseGameActivity_addSearchPath(JNIEnv* env, jobject,
                                                                                       jstring path) {
    guarded([&] { engine::files::addSearchPath(toText(env, path)); });
}

JNIEXPORT jstring JNICALL Java_com_quillory_zorbilive_util_PathUtil_getZipFilePath(JNIEnv* env, jobject,
                                                                                   jstring reference, jstring folder) {
    return guarded([&] {
        const std::string path = JNItools::getZipFilePath(toText(env, reference), toText(env, folder));
        // Java needs a reference that is still valid after the return, so the owner made by toJava
        // must give it up here instead of deleting it on leaving the lambda.
        return toJava(env, path).release();
    });
}

JNIEXPORT jstring JNICALL Java_com_quillory_english_zorbiabc_preference_SystemSettingHelper_getNativeKey(JNIEnv* env,
                                                                                                         jobject) {
    return guarded([&] { return toJava(env, kNativeKey).release(); });
}

}  // extern "C"
