/*
 * Clears the bare surface; the first call also creates the context, which later calls reuse.
 */
#include <GLES2/gl2.h>
#include <jni.h>

#include "bare/BareContext.h"

extern "C" JNIEXPORT void JNICALL Java_zorbi_bench_BareStart_clear(JNIEnv*, jclass) {
    static const bench::BareContext context;
    context.run([] { glClear(GL_COLOR_BUFFER_BIT); });
}
