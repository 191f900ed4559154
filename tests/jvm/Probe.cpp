// Linked with the library's own objects, to see what the entry points did and to make every call on the host.

#include <fmt/format.h>

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "engine/files/Files.h"
#include "interface/JNItools.h"
#include "interface/QJInterface.h"
#include "interface/exports/Entry.h"
#include "support/LabelLines.h"

using namespace engine;
using namespace zorbi;

namespace {

// Collects what the listener hears, each entry closed by a semicolon, until `stateOf("heard")`
// takes it and leaves it empty.
std::string heard;

/// Stands in for every screen that the host answers to.
class Listener final : public Layer,
                       public RecordingReceiver,
                       public UploadReceiver,
                       public VideoEndReceiver,
                       public LiveVideoPage<Listener> {
public:
    // The answers arrive by three routes, and each needs its own registration: the node name for
    // uploads, the record role for recordings and `becomeLive` for the end of a video.
    Listener() {
        setName(UploadReceiver::kNodeName);
        receiveRecordings(RecordID::RoleRepeat, *this);
        becomeLive();
    }

    void recordSuccessCallBack(const std::string& path) override {
        // This path makes the screen throw, so a caller can see what an entry point does with an
        // exception from native code.
        if (path == "throw") throw std::runtime_error("the screen broke");
        heard += fmt::format("finished({});", path);
    }
    void playRecordAudioFinishedCallBack() override { heard += "playedBack;"; }
    void recordFailCallBack() override { heard += "noVoice;"; }
    void upCoinSuccess(bool flag, int coins) override { heard += fmt::format("uploaded({},{});", flag, coins); }
    void upCoinFail() override { heard += "uploadFailed;"; }
    void showShare() override { heard += "qrReady;"; }
    void playEnd() override { heard += "videoEnded;"; }
};

// Looks up one named piece of state as text. Reading "heard" also clears it, so a second read
// gives only what came in between. Any name not listed here is taken as a file name and resolved
// to its full path, so a mistyped key gives no error.
std::string stateOf(const std::string& what) {
    const AppSession& session = AppSession::get();
    if (what == "heard") return std::exchange(heard, {});
    if (what == "lesson") return fmt::format("{} {}", session.getModel(), session.getLesson());
    if (what == "loading") return fmt::format("{} {}", session.loadingType, session.loadingPath);
    if (what == "game") return fmt::format("{} issue {}", PersonalApi::readGameID, PersonalApi::qiShu);
    if (what == "bonus") return fmt::format("{}", session.getAdditionNum());
    if (what == "endByTouch") return fmt::format("{}", session.endByTouch);
    if (what == "paused") return fmt::format("{}", Director::get().isPaused());
    if (what == "running") return fmt::format("{}", Director::get().isRunning());
    if (what == "download") {
        return fmt::format("{} present {} online {}", session.getZipProgress(), session.getFileIsExist(),
                           session.getNet());
    }
    if (what == "details") {
        std::string words;
        // Each word adds "text:type;", so a result without words reads as an empty string.
        for (const auto& word : session.speechDetails.words) words += fmt::format("{}:{};", word.text, word.type);
        return words;
    }
    return files::fullPath(what);
}

/// Returns the host's answers.
std::string callEverything(const std::string& text) {
    // These calls give nothing back here, so their effect has to be read from the host, in this
    // order. `text` travels through several of them, which lets one call try the same characters
    // on different routes.
    QJInterface::sbc_initSBC();
    QJInterface::sbc_InitRecordValue(true, text);
    QJInterface::setTemporarySavePathTrue();
    QJInterface::setTemporarySavePathFalse();
    QJInterface::sbc_setRecordAudioFilePath("take1");
    QJInterface::sbc_beginRecord();
    QJInterface::sbc_setMaxRecordTime(1.5F);
    QJInterface::touchToEndRecrod();
    QJInterface::sbc_stopRecord();
    QJInterface::stopRecordAudioPlay();
    QJInterface::setXS_canPlayTrue();
    QJInterface::setHarvestCoinAndStar({.question = {{"q1", 7, "0,1"}}}, text, 3, 2);
    QJInterface::createQRImage();
    QJInterface::shareToWeChatFriendsView("card.png");
    QJInterface::androidPlayVideo("film.mp4", text);
    JNItools::callUploadingGrade("p1", 61, "[]");
    JNItools::callClickBack(2);
    // The back key is sent once under each game id. The loop leaves `readGameID` at 0, which a
    // later question for "game" will show.
    for (const int game : {gameId::kDragAndSpeak, 0}) {
        PersonalApi::readGameID = game;
        JNItools::callJavaPaseKeyBack();
    }
    // C++ does not fix the order in which these arguments are evaluated, so the host may get the
    // questions in any order. Only the order of the answers in the text is certain. The brackets
    // make an empty name of the last recording visible.
    return fmt::format("{} {} {} {:.1f} {} {} {} {} {} [{}] {} {}", QJInterface::SBC_isOpenMicrophone(),
                       QJInterface::isPaperTest(), QJInterface::sbc_getScore(),
                       QJInterface::getAudioDuration("clip.wav"), QJInterface::getEnglishName(),
                       QJInterface::getUserId(), QJInterface::getContinualDay(), QJInterface::getAllDaysStars(),
                       JNItools::callJavaStaticIntegerMathod_sendMSG_getType(), QJInterface::getLastRecordAudio(),
                       JNItools::callJavaStaticIntegerMathod_sendMSG_getOrderNumber(),
                       JNItools::callJavaStaticIntegerMathod_sendMSG_getSearchPath());
}

/// The number of letters, and those that have a picture with a "|" wherever the next one is on a lower line.
std::string linesOf(const Label& label) {
    return fmt::format("{} {}", label.letterCount(), testing_support::linesOf(label));
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_zorbi_tests_Probe_state(JNIEnv* env, jobject, jstring what) {
    // `release` gives up the ownership of the new Java string. Without it the local reference
    // would be deleted on the way out and the caller would get a dead one.
    return toJava(env, stateOf(toText(env, what))).release();
}

JNIEXPORT jstring JNICALL Java_zorbi_tests_Probe_labelLines(JNIEnv* env, jobject, jstring text, jfloat width) {
    // The letter size is fixed at 100, so `width` alone decides where the lines break.
    const auto label = Label::create(toText(env, text), {.size = 100, .wrapWidth = width});
    return toJava(env, linesOf(*label)).release();
}

JNIEXPORT void JNICALL Java_zorbi_tests_Probe_showListener(JNIEnv*, jobject) {
    // Building the scene and starting it run together through `onStage`. An answer that arrives
    // before this has no listener and leaves `heard` unchanged.
    onStage([] {
        const Ref<Scene> scene = Scene::create();
        scene->add(make<Listener>());
        Director::get().runScene(scene);
    });
}

JNIEXPORT jstring JNICALL Java_zorbi_tests_Probe_callEverything(JNIEnv* env, jobject, jstring text) {
    return toJava(env, callEverything(toText(env, text))).release();
}

/// Asks within one native frame, where a reference that is not released stays alive.
JNIEXPORT jstring JNICALL Java_zorbi_tests_Probe_askForText(JNIEnv* env, jobject, jstring owner, jstring method,
                                                            jint times) {
    std::string answer;
    // Only the last answer is returned. The loop stays inside one call because the JVM frees local
    // references no later than when a native method returns, so separate calls would hide a leak.
    // With `times` at 0 the answer is empty.
    for (int i = 0; i < times; ++i) {
        answer = JNItools::callJavaStaticStringMathodgetstring(toText(env, owner), toText(env, method));
    }
    return toJava(env, answer).release();
}

JNIEXPORT jboolean JNICALL Java_zorbi_tests_Probe_makeGeneralCalls(JNIEnv* env, jobject, jstring text) {
    // The calls come back to static methods of the very class that declares these entry points.
    // JNI wants its name with slashes instead of dots.
    constexpr const char* kProbe = "zorbi/tests/Probe";
    JNItools::callJavaStaticIntegerMathod(kProbe, "note", -7);
    JNItools::callJavaStaticStringMathod(kProbe, "note", toText(env, text));
    // The checks below also show that this call leaves no Java exception pending, since JNI does
    // not allow method calls while one is.
    JNItools::callJavaStaticStringInteger2Method_Record("missing", toText(env, text), 1, 2);
    // "-7" must have been noted by the integer call above. The last question expects a no, so a
    // bridge that answered yes to everything would not pass. The chain stops at the first failure.
    return JNItools::callJavaStaticVoidMathodgetbool(kProbe, "hasNoted") &&
           JNItools::callJavaStaticStringMathodgetbool(kProbe, "hasNoted", "-7") &&
           !JNItools::callJavaStaticStringMathodgetbool(kProbe, "hasNoted", "other");
}

}  // extern "C"
