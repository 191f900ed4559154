// The settings of a homework run or paper, and the host's answers to its result screen and video page.

#include "app/AppSession.h"
#include "interface/QJInterface.h"
#include "interface/exports/Entry.h"

using namespace zorbi;

extern "C" {

// The JVM finds each of these functions by its exported name, built from the Java package, class
// and method, so a rename on one side alone breaks the call. Starting goes through onStage and so
// belongs on the drawing thread, while the settings below only need guarded.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_startGame(JNIEnv*, jobject) {
    onStage([&] { AppSession::get().startGame(); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setModelTag(JNIEnv*, jobject,
                                                                                          jint model) {
    guarded([&] { AppSession::get().setModel(model); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setLoadingTypeAndPath(JNIEnv* env,
                                                                                                    jobject,
                                                                                                    jstring type,
                                                                                                    jstring path) {
    // Both texts are converted first and reach the session in one call, so it does not see a new
    // type with an old path.
    guarded([&] { AppSession::get().setLoadingTypeAndPath(toText(env, type), toText(env, path)); });
}

// The spelling of the method's name has to stay as it is, since the Java declaration must match
// it.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setLessoonString(JNIEnv* env, jobject,
                                                                                               jstring lesson) {
    guarded([&] { AppSession::get().setLesson(toText(env, lesson)); });
}

// Answers with what the session holds after the change, read back from it, instead of echoing the
// argument.
JNIEXPORT jboolean JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setHarvest(JNIEnv*, jobject,
                                                                                             jboolean harvest) {
    return guarded([&] {
        AppSession::get().setHarvest(harvest);
        return AppSession::get().getHarvest();
    });
}

// The screens read this factor back through QJInterface::getAdditionNumber.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setAdditionNum(JNIEnv*, jobject,
                                                                                             jfloat factor) {
    guarded([&] { AppSession::get().setAdditionNum(factor); });
}

// Only hands the number to the session; no receiver is looked up here.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setLoadingNumber(JNIEnv*, jobject,
                                                                                               jint progress) {
    guarded([&] { AppSession::get().setZipProgress(progress); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setLostNet(JNIEnv*, jobject) {
    guarded([&] { AppSession::get().setNetLost(); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setFileTrue(JNIEnv*, jobject) {
    guarded([&] { AppSession::get().setFileIsExist(); });
}

// The facade's function takes no arguments, so it is passed as the body itself.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_setQRSucceedTrue(JNIEnv*, jobject) {
    onStage(QJInterface::setQRSucceedTrue);
}

// The flag and coins go on to the running scene's end layer; if it has gone by then, the answer is
// dropped.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_upDataSuccess(JNIEnv*, jobject,
                                                                                            jboolean flag, jint coins) {
    onStage([&] { QJInterface::uploadDataSuccess(flag, coins); });
}

JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_GameActivity_upDataFail(JNIEnv*, jobject) {
    onStage(QJInterface::uploadDataFail);
}

// This one belongs to another Java class, the video activity, and tells the live video page that
// playing has ended.
JNIEXPORT void JNICALL Java_com_quillory_zorbilive_mivraactivity_PlayVideoActivityN_outPlay(JNIEnv*, jobject) {
    onStage(QJInterface::playVideoFinished);
}

}  // extern "C"
