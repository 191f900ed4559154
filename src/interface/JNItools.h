#pragma once

#include <optional>
#include <string>

#include "interface/Results.h"

namespace zorbi {

/// The host's Java classes.
namespace hostClass {
inline constexpr const char* kRecordManager = "com/vostel/jni/RecordManager";
inline constexpr const char* kRecordManagerCS = "com/chivox/RecordManagerCS";
inline constexpr const char* kReadGamesActivity = "com/quillory/zorbilive/library/ReadGamesActivity";
inline constexpr const char* kGameActivity = "com/quillory/zorbilive/mivraactivity/GameActivity";
inline constexpr const char* kPlayVideoActivity = "com/quillory/zorbilive/mivraactivity/PlayVideoActivityN";
inline constexpr const char* kUserService = "com/quillory/zorbilive/db/avservice/UserService";
inline constexpr const char* kCommonUtil = "com/quillory/zorbilive/util/CommonUtil";
inline constexpr const char* kJava2Mivra = "com/quillory/zorbilive/mivraactivity/port/Java2Mivra";
}  // namespace hostClass

/// Every call on the host, and two file services for it. Screens go through `QJInterface`. A method that the host lacks
/// is skipped, and gives 0, false or the empty text.
class JNItools {
public:
    JNItools() = delete;

    // The recorder and scorer.
    static void callJavaStaticVoidMethod_Record(const std::string& method);
    static int callJavaStaticIntegerMathod_Record(const std::string& method);
    static void callJavaStaticStringInteger2Method_Record(const std::string& method, const std::string& text, int a,
                                                          int b);
    static bool callJavaMathod_RecordManager_isOpenMicrophone();
    static void callJavaMathod_RecordManager_beginRecord();
    static void callJavaMathod_RecordManager_stopRecord();
    static void callJavaMathod_RecordManager_stopRecord2();
    static void callJavaMathod_RecordManager_stopAudio2();
    static void callJavaMathod_RecordManager_setCanPlayTrue();
    static void callJavaMathod_RecordManager_setTemporarySavePathTrue();
    static void callJavaMathod_RecordManager_setTemporarySavePathFalse();
    static float callJavaMathod_RecordManager_getRecordAudioDuration(const std::string& path, int unused = 0);
    static void callJavaMathod_RecordManager_InitTextValue(const std::string& text, int isWord);
    static void callJavaMathod_RecordManager_setRecordAudioFilePath(const std::string& path);
    static void callJavaMathod_setRecordMaxTime(float seconds);
    static std::string callJavaMathod_getLastRecordAudio();

    // The session that the host wants.
    static int callJavaStaticIntegerMathod_sendMSG_getType();
    static int callJavaStaticIntegerMathod_sendMSG_getOrderNumber();
    static std::string callJavaStaticIntegerMathod_sendMSG_getSearchPath();
    static bool callJavaMathod_getIsPaperTest();

    // Results, sharing and video.
    static void callJavaStaticIntegerMathod_uploadData(const HomeWorkResultMap& result, const std::string& paperId,
                                                       int coins, int stars);
    static void callUploadingGrade(const std::string& paperId, int seconds, const GradeUpload& grades);
    static void call_GameActivity_updateQRCode();
    static void callJavaMathod_xiulianShare(const std::string& path);
    static void callJavaStaticPlayVideo(const std::string& location, const std::string& title);

    // The ways back.
    static void callClickBack(int code);
    static void callJavaPaseKeyBack();

    // Any class and method.
    static void callJavaStaticVoidMathod(const std::string& classPath, const std::string& method);
    static void callJavaStaticIntegerMathod(const std::string& classPath, const std::string& method, int number);
    static void callJavaStaticStringMathod(const std::string& classPath, const std::string& method,
                                           const std::string& text);
    static bool callJavaStaticVoidMathodgetbool(const std::string& classPath, const std::string& method);
    static bool callJavaStaticStringMathodgetbool(const std::string& classPath, const std::string& method,
                                                  const std::string& text);
    static std::string callJavaStaticStringMathodgetstring(const std::string& classPath, const std::string& method);

    // File services. They use nothing of the scene, so the host may call them on any thread.

    static void convertWAV2MP3(const std::string& wavPath, const std::string& mp3Path);
    /// Turns "<archive>#/<entry>" into a plain file in `folder`, once, and gives its path whether or not that worked.
    /// A reference without "#" comes back as it is.
    static std::string getZipFilePath(const std::string& reference, const std::string& folder);
    /// The whole entry, or nothing.
    static std::optional<std::string> getFileDataFromZip(const std::string& archive, const std::string& entry);
};

}  // namespace zorbi
