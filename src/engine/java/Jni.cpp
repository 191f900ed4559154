/*
 * Converts texts and number lists between C++ and Java. Texts pass through UTF-32 on their way
 * between UTF-8 and Java's UTF-16, so characters beyond 16 bits are joined from two units or split
 * into two. New Java objects come back as owned local references.
 */
#include "engine/java/Jni.h"

#include <new>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine::java {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr jchar kHighHalf = 0xD800;
constexpr jchar kLowHalf = 0xDC00;
constexpr int kHalfBits = 10;
constexpr jchar kHalfMask = 0x3FF;

bool isHalf(jchar unit, jchar half) { return (unit & ~kHalfMask) == half; }

template <class Handle>
Local<Handle> allocated(JNIEnv* env, Handle handle) {
    // A null handle means that the virtual machine has left an exception pending. It is cleared so
    // that the C++ exception is the only report and JNI stays usable.
    if (handle) return {env, handle};
    env->ExceptionClear();
    throw std::bad_alloc();
}

}  // namespace

std::string toText(JNIEnv* env, jstring text) {
    const jsize length = text ? env->GetStringLength(text) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());

    std::u32string characters;
    for (jsize i = 0; i < length; ++i) {
        char32_t code = units[i];
        if (i + 1 < length && isHalf(units[i], kHighHalf) && isHalf(units[i + 1], kLowHalf)) {
            // The pair D83D DE00 gives (0x3D << 10 | 0x200) + 0x10000 = 0x1F600. The increment
            // skips the second half; a half without its partner is passed on as it is.
            code = kFirstPaired + ((code & kHalfMask) << kHalfBits | (units[++i] & kHalfMask));
        }
        characters += code;
    }
    return utf8::encode(characters);
}

Local<jstring> toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    units.reserve(text.size() + 1);  // So that the empty text has an address too.
    for (const char32_t code : utf8::decode(text)) {
        if (code < kFirstPaired) {
            units.push_back(static_cast<jchar>(code));
        } else {
            units.push_back(static_cast<jchar>(kHighHalf | (code - kFirstPaired) >> kHalfBits));
            // The low half needs no subtraction, because the lowest ten bits of 0x10000 are zero.
            units.push_back(static_cast<jchar>(kLowHalf | (code & kHalfMask)));
        }
    }
    return allocated(env, env->NewString(units.data(), static_cast<jsize>(units.size())));
}

Local<jfloatArray> toJava(JNIEnv* env, std::initializer_list<float> numbers) {
    const auto length = static_cast<jsize>(numbers.size());
    Local<jfloatArray> array = allocated(env, env->NewFloatArray(length));
    env->SetFloatArrayRegion(array.get(), 0, length, numbers.begin());
    return array;
}

}  // namespace engine::java
