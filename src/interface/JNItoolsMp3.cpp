// JNItools' conversion of recordings.

#include <lame/lame.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "interface/JNItools.h"

namespace zorbi {
namespace {

/// A block is read as pairs of 16-bit samples, of which the encoder takes the first.
constexpr int kPairsPerBlock = 8192;
constexpr int kPairBytes = 2 * sizeof(std::int16_t);
/// The most that the encoder can give for one block, as its documentation has it.
constexpr int kOutputBytes = kPairsPerBlock * 5 / 4 + 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder() {
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) return encoder;
    lame_set_in_samplerate(encoder.get(), 8000);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_brate(encoder.get(), 128);
    lame_set_quality(encoder.get(), 1);
    lame_set_VBR(encoder.get(), vbr_default);
    if (lame_init_params(encoder.get()) < 0) encoder.reset();
    return encoder;
}

/// The WAV header is encoded along with the samples.
bool encode(std::istream& wav, std::ostream& mp3) {
    const Encoder encoder = openEncoder();
    if (!encoder) return false;
    std::vector<std::int16_t> samples(std::size_t{2} * kPairsPerBlock);
    std::vector<unsigned char> output(kOutputBytes);
    int pairs = 0;
    do {
        wav.read(reinterpret_cast<char*>(samples.data()), std::streamsize{kPairsPerBlock} * kPairBytes);
        pairs = static_cast<int>(wav.gcount() / kPairBytes);
        const int bytes = pairs > 0 ? lame_encode_buffer_interleaved(encoder.get(), samples.data(), pairs,
                                                                     output.data(), kOutputBytes)
                                    : lame_encode_flush(encoder.get(), output.data(), kOutputBytes);
        if (bytes < 0) return false;
        mp3.write(reinterpret_cast<const char*>(output.data()), bytes);
    } while (pairs > 0);
    return !wav.bad() && mp3.flush();
}

void reportUnopened(const std::string& path) { std::cerr << fmt::format("无法打开{},请重试\n", path); }

}  // namespace

void JNItools::convertWAV2MP3(const std::string& wavPath, const std::string& mp3Path) {
    std::ifstream wav(wavPath, std::ios::binary);
    wav.peek();  // A folder opens too, and fails only here.
    // Without a recording the MP3 is still made, but one that exists is left as it is.
    std::ofstream mp3(mp3Path, std::ios::binary | (wav ? std::ios::trunc : std::ios::app));
    if (!wav || !mp3) {
        reportUnopened(wav ? mp3Path : wavPath);
    } else if (!encode(wav, mp3)) {
        engine::logError("cannot convert {} to {}", wavPath, mp3Path);
    }
}

}  // namespace zorbi
