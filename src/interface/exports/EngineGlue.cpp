// How a host drives the engine. zorbi/engine/Engine.java says what each call does.

#include <string>
#include <vector>

#include "app/AppSession.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/java/JvmBridge.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Search.h"
#include "interface/exports/Entry.h"

using namespace engine;
using namespace zorbi;

namespace {

/// What went wrong, or the empty text.
std::string openView(const std::string& title, const DisplaySettings& settings) {
    // A failure goes back to the host as text instead of an exception. View::create takes only the
    // title, so the settings and surface attributes have to be in place before it runs.
    try {
        View::setDisplaySettings(settings);
        View::setSurfaceAttributes(AppSession::get().surfaceAttributes());
        // The director gives up its present view before the next is created. If creating fails, it
        // is left without a view and the sound output stays as it was.
        Director::get().setView(nullptr);
        Director::get().setView(View::create(title));
        // Only a real window has sound; an off-screen view runs silently.
        audio::setOutputEnabled(settings.display == Display::Window);
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

// The order is middle x, middle y, width, height, and the Java side has to read it so. The release
// gives up ownership, so that the reference lives on to be returned.
jfloatArray toJavaBox(JNIEnv* env, Vec2 middle, Size size) {
    return toJava(env, {middle.x, middle.y, size.width, size.height}).release();
}

}  // namespace

extern "C" {

// The bridge is static because setBridge gets only its address, which must stay valid after this
// call. It is set before the session is first asked for. The JVM refuses the library if it does
// not support the version returned.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    return guarded([&] {
        static java::JvmBridge bridge(*machine);
        java::setBridge(&bridge);
        writeLog(LogLevel::Debug, "main", "the native side starts");
        AppSession::get();
        return java::kJniVersion;
    });
}

JNIEXPORT void JNICALL Java_zorbi_engine_Engine_setFolders(JNIEnv* env, jobject, jstring resources, jstring writable) {
    guarded([&] { files::setFolders(toText(env, resources), toText(env, writable)); });
}

// The seeding gets no time passed to it, so the clock is set first.
JNIEXPORT void JNICALL Java_zorbi_engine_Engine_setClock(JNIEnv*, jobject, jlong milliseconds) {
    setWallClock(milliseconds);
    seedRandomFromMilliseconds();
}

JNIEXPORT jstring JNICALL Java_zorbi_engine_Engine_openView(JNIEnv* env, jobject, jstring title, jint width,
                                                            jint height, jboolean inWindow) {
    return guarded([&] {
        const DisplaySettings settings{inWindow ? Display::Window : Display::OffScreen,
                                       {static_cast<float>(width), static_cast<float>(height)}};
        return toJava(env, openView(toText(env, title), settings)).release();
    });
}

JNIEXPORT jboolean JNICALL Java_zorbi_engine_Engine_start(JNIEnv*, jobject) {
    return guarded([] { return Director::get().launch(AppSession::get()); });
}

// For 64 megabytes this makes 64 strings of 1,048,576 bytes each. Filling them with spaces touches
// the memory instead of merely reserving it; they are all freed on return.
JNIEXPORT void JNICALL Java_zorbi_engine_Engine_warmMemory(JNIEnv*, jobject, jint megabytes) {
    // In small blocks, because the allocator hands a large one straight back to the system.
    guarded([&] { const std::vector<std::string> blocks(megabytes, std::string(1U << 20U, ' ')); });
}

JNIEXPORT void JNICALL Java_zorbi_engine_Engine_step(JNIEnv*, jobject, jdouble seconds) {
    guarded([&] { Director::get().step(seconds); });
}

// False when there is no view, or when pumping its events gives false. The view is tested first,
// so that pumpEvents is not called on null.
JNIEXPORT jboolean JNICALL Java_zorbi_engine_Engine_show(JNIEnv*, jobject) {
    return guarded([] {
        Director& director = Director::get();
        director.draw();
        return director.view() && director.view()->pumpEvents();
    });
}

// The phase is cast without a check, so the host's numbers have to match the values of TouchPhase.
JNIEXPORT void JNICALL Java_zorbi_engine_Engine_touch(JNIEnv*, jobject, jint phase, jint finger, jfloat x, jfloat y) {
    guarded([&] { Director::get().touch(static_cast<TouchPhase>(phase), finger, {x, y}); });
}

JNIEXPORT void JNICALL Java_zorbi_engine_Engine_releaseBackKey(JNIEnv*, jobject) {
    guarded([] { Director::get().releaseKey(kBackKey); });
}

JNIEXPORT void JNICALL Java_zorbi_engine_Engine_setInBackground(JNIEnv*, jobject, jboolean inBackground) {
    onStage([&] { inBackground ? AppSession::get().enterBackground() : AppSession::get().enterForeground(); });
}

// The stage goes first, so that whatever its teardown does with sounds still finds the audio
// there.
JNIEXPORT void JNICALL Java_zorbi_engine_Engine_shutDown(JNIEnv*, jobject) {
    guarded([] {
        Director::get().shutDown();
        audio::end();
    });
}

// Null means that no box is showing, which the host can tell from a box with empty texts, as that
// still gives ": ".
JNIEXPORT jstring JNICALL Java_zorbi_engine_Engine_messageBox(JNIEnv* env, jobject) {
    return guarded([&] {
        const auto& box = messageBox::current();
        return box ? toJava(env, box->title + ": " + box->text).release() : nullptr;
    });
}

JNIEXPORT jfloat JNICALL Java_zorbi_engine_Engine_soundLength(JNIEnv* env, jobject, jstring path) {
    return guarded([&] { return audio::duration(toText(env, path)); });
}

JNIEXPORT void JNICALL Java_zorbi_engine_Engine_playSound(JNIEnv* env, jobject, jstring path) {
    guarded([&] { audio::playEffect(toText(env, path)); });
}

JNIEXPORT jboolean JNICALL Java_zorbi_engine_Engine_saveScreen(JNIEnv* env, jobject, jstring path) {
    return guarded([&] { return Director::get().saveScreen(toText(env, path)); });
}

// Without a target the box is the whole visible area: for 800 by 600 that is 400, 300, 800, 600. A
// target that is not found gives null, not an empty box.
JNIEXPORT jfloatArray JNICALL Java_zorbi_engine_Engine_locate(JNIEnv* env, jobject, jstring target) {
    return guarded([&] {
        if (!target) return toJavaBox(env, visibleSize().centre(), visibleSize());
        const Node* node = findShown(toText(env, target));
        return node ? toJavaBox(env, middleOf(*node), node->worldBox().size()) : nullptr;
    });
}

JNIEXPORT jstring JNICALL Java_zorbi_engine_Engine_describeStage(JNIEnv* env, jobject) {
    return guarded([&] { return toJava(env, describeStage()).release(); });
}

}  // extern "C"
