// Puts a probe between the desktop host and the library, by binding two of the host's native methods anew.

#include <array>
#include <iterator>
#include <sstream>

#include "engine/audio/Audio.h"
#include "interface/exports/Entry.h"
#include "probe/Probes.h"

extern "C" jboolean JNICALL Java_zorbi_engine_Engine_start(JNIEnv* env, jobject self);

namespace {

bench::Probe& probe() {
    // Never destroyed: at the end of the process the GL driver may already be gone.
    static auto* instance = new bench::Probe;
    return *instance;
}

/// "start", "survey", or the numbers of the frames to look at closely.
bench::Probe probeFor(const std::string& task) {
    if (task == "start") return bench::firstFrameProbe();
    if (task == "survey") return bench::surveyProbe();
    std::istringstream numbers(task);
    return bench::closeLookProbe({std::istream_iterator<long>(numbers), {}});
}

/// Off screen the host has no sound, and nothing would be decoded.
jboolean JNICALL startWithSound(JNIEnv* env, jobject self) {
    engine::audio::setOutputEnabled(true);
    return Java_zorbi_engine_Engine_start(env, self);
}

void JNICALL step(JNIEnv*, jobject, jdouble seconds) { probe()(seconds); }

JNINativeMethod binding(const char* name, const char* signature, auto* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_zorbi_bench_ProbedHost_attach(JNIEnv* env, jclass, jclass engineClass,
                                                                     jstring task) {
    probe() = probeFor(zorbi::toText(env, task));
    const std::array bindings{binding("start", "()Z", startWithSound), binding("step", "(D)V", step)};
    env->RegisterNatives(engineClass, bindings.data(), bindings.size());
}
