/*
 * Runs the WAV to MP3 conversion and the reading of single zip entries on real files in a
 * temporary folder. The command line tools mpg123 and zip make or decode the other side, so the
 * results are checked independently of the code under test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "engine/files/Files.h"
#include "interface/JNItools.h"
#include "support/Paths.h"

namespace zorbi {
namespace {

using namespace testing;

class FileServices : public Test {
protected:
    std::string path(const std::string& name) const { return folder.path() + name; }
    // The fallback text keeps a missing file apart from an empty one, which the tests on failed
    // conversions need.
    std::string read(const std::string& name) const { return engine::files::read(path(name)).value_or("(no file)"); }
    void shell(const std::string& command) const {
        ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", folder.path(), command).c_str()), 0) << command;
    }
    // A reference has the form "archive.zip#/entry". The output folder is created on demand and
    // passed with its final slash.
    std::string extract(const std::string& reference) const {
        std::filesystem::create_directory(path("out"));
        return JNItools::getZipFilePath(path(reference), path("out/"));
    }

    testing_support::TempFolder folder;
};

/// As the host's recorder gives it: 16 kHz, 16 bits, one channel.
std::string recordingOfTone(double hertz, int seconds) {
    // 44 zero bytes stand where a WAV header would be, so the conversion has to manage without the
    // format fields of a real one.
    std::string bytes(44, '\0');
    for (int i = 0; i < 16000 * seconds; ++i) {
        const auto sample = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * hertz * i / 16000));
        bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    return bytes;
}

TEST_F(FileServices, ADecoderHearsTheWholeRecordingAtItsPitch) {
    // The old file is longer than the new MP3, so leftover bytes would show if the file were not
    // cut to its new length.
    folder.write("out.mp3", std::string(100'000, 'x'));
    JNItools::convertWAV2MP3(folder.write("in.wav", recordingOfTone(440, 5)), path("out.mp3"));
    shell("mpg123 -q -s -e s16 out.mp3 > out.raw");

    const std::string raw = read("out.raw");
    std::vector<std::int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    // The decoded sound has 8000 samples a second, half the recording's rate. Up to 0.4 s more
    // than the 5 s recorded is allowed.
    ASSERT_THAT(static_cast<double>(samples.size()) / 8000, AllOf(Ge(5), Le(5.4)));
    int waves = 0;
    // Counts the upward zero crossings in the fifth second, one per wave, so a 440 Hz tone must
    // give about 440.
    for (int i = 4 * 8000; i < 5 * 8000; ++i) waves += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    EXPECT_NEAR(waves, 440, 2);
}

TEST_F(FileServices, AMissingRecordingIsReportedAndEmptiesNoMp3) {
    folder.write("old.mp3", "precious");
    internal::CaptureStderr();
    JNItools::convertWAV2MP3(path("none.wav"), path("old.mp3"));
    JNItools::convertWAV2MP3(path("none.wav"), path("new.mp3"));
    JNItools::convertWAV2MP3(folder.write("in.wav", ""), path("nowhere/a.mp3"));
    // The message names the file that could not be opened: twice the recording, then the MP3 in a
    // folder that does not exist.
    EXPECT_EQ(internal::GetCapturedStderr(), fmt::format("无法打开{0},请重试\n无法打开{0},请重试\n无法打开{1},请重试\n",
                                                         path("none.wav"), path("nowhere/a.mp3")));
    JNItools::convertWAV2MP3(folder.path(), path("old.mp3"));
    // A failed conversion leaves an existing MP3 as it was, even when the source is a folder, but
    // a new MP3 is there and empty.
    EXPECT_EQ(read("old.mp3"), "precious");
    EXPECT_EQ(read("new.mp3"), "");
}

TEST_F(FileServices, AnEntryIsExtractedByteForByteAndOnlyOnce) {
    const std::string content = recordingOfTone(333, 3);
    folder.write("x/y.png", content);
    shell("zip -q 'a#1.zip' x/y.png");

    // The archive's own name contains a "#", so the split must not happen at the first one.
    // Slashes in the entry become underscores: x/y.png is written as x_y.png.temp.
    EXPECT_EQ(extract("a#1.zip#/x/y.png"), path("out/x_y.png.temp"));
    EXPECT_TRUE(read("out/x_y.png.temp") == content);
    folder.write("out/x_y.png.temp", "kept");
    extract("a#1.zip#/x/y.png");
    EXPECT_EQ(read("out/x_y.png.temp"), "kept");
    // Without a "#" the reference is a plain path and comes back unchanged.
    EXPECT_EQ(extract("x/y.png"), path("x/y.png"));
}

TEST_F(FileServices, AnEntryThatCannotBeReadWholeLeavesNoFile) {
    folder.write("y", "some plain text");
    folder.write("z", recordingOfTone(333, 3));
    // -0 stores the text uncompressed, so "plain" can be found in the archive and turned into
    // "blain", which no longer fits the stored checksum.
    shell("zip -q -0 stored.zip y && zip -q packed.zip z");
    std::string changed = read("stored.zip");
    changed[changed.find("plain")] = 'b';
    folder.write("changed.zip", changed);
    std::string broken = read("packed.zip");
    // Overwrites 200 bytes in the middle of the compressed data without changing the archive's
    // length.
    broken.replace(broken.size() / 2, 200, 200, '\xFF');
    folder.write("broken.zip", broken);

    for (const char* reference :
         {"none.zip#/y", "y#/y", "stored.zip#/Y", "stored.zip#", "stored.zip#/", "changed.zip#/y", "broken.zip#/z"}) {
        // The caller gets a path even on failure, so only the missing file tells that the
        // extraction did not work.
        EXPECT_THAT(extract(reference), AllOf(StartsWith(path("out/")), EndsWith(".temp")));
        EXPECT_TRUE(std::filesystem::is_empty(path("out"))) << reference;
    }
}

}  // namespace
}  // namespace zorbi
