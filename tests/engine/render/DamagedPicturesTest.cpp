/*
 * Damages pictures in random but repeatable ways and checks that each load ends quickly and gives
 * what that kind of damage allows. A Mutator picks a chunk or segment from the parsed bytes,
 * changes something and returns the new bytes with the outcome to expect. The fixture first loads
 * the whole picture for its pixels, then writes each mutant to a temporary folder, times the load
 * and compares. All mutants draw from one generator, so adding a picture or changing a count
 * alters those that follow.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <random>

#include "PngWriter.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/PictureHeader.h"
#include "support/Paths.h"
#include "support/Watchdog.h"

namespace testing_support {
namespace {

using namespace engine;

// Processor seconds for a whole test. The time measured in load() is checked only once a load
// returns, so one that never ends needs this limit instead.
constexpr int kHangSeconds = 60;
/// Far more than any of these pictures takes, however busy the machine.
constexpr double kLongestLoad = 2.0;
constexpr int kMutantsOfEachPng = 200;
constexpr int kMutantsOfEachJpeg = 200;

/// What a damaged copy of a picture must give.
enum class Expect { Refusal, RefusalOrIntactPixels, IntactPixels, Anything };

struct Mutant {
    std::string bytes;
    Expect expect;
    std::string how;
};

/// A chunk or a segment, or a scan's coded data.
struct Stretch {
    // For a PNG chunk this is where the length field stands, for a JPEG segment the marker. The
    // length is the one stored in the file: a chunk's leaves out the 12 bytes of length, type and
    // checksum, a segment's counts its own two bytes but not the marker.
    std::size_t offset;
    std::size_t length;
    std::string type;
};

/// The chunks of a whole PNG.
std::vector<Stretch> chunksOf(const std::string& png) {
    std::vector<Stretch> chunks;
    // The step uses the chunk just pushed: an IHDR at 8 with 13 bytes of data puts the next chunk
    // at 8 + 12 + 13 = 33. The PNG must be whole, as no length is checked here.
    for (std::size_t at = kPngSignature.size(); at < png.size(); at += 12 + chunks.back().length) {
        chunks.push_back({at, bigEndian(png, at, 4), png.substr(at + 4, 4)});
    }
    return chunks;
}

/// The segments of a whole JPEG up to its first scan, and that scan's coded data.
std::vector<Stretch> segmentsOf(const std::string& jpeg) {
    std::vector<Stretch> segments;
    // Starts behind the two-byte start marker and stops at the scan's marker. A segment at 2 with
    // length 16 puts the next one at 2 + 2 + 16 = 20.
    for (std::size_t at = 2; jpeg.compare(at, 2, "\xFF\xDA") != 0; at += 2 + segments.back().length) {
        segments.push_back({at, bigEndian(jpeg, at + 2, 2), jpeg.substr(at, 2)});
    }
    const std::size_t coded = segments.back().offset + 2 + segments.back().length;
    // Leaves out the last two bytes, the end marker. This entry must stay last, as jpeg() finds
    // the scan there.
    segments.push_back({coded, jpeg.size() - 2 - coded, "scan"});
    return segments;
}

// In a PNG the case of the first letter tells whether a decoder may skip the chunk: tEXt may be
// skipped, IDAT may not.
bool isAncillary(const std::string& type) { return std::islower(type[0]) != 0; }

// Each call picks one kind of damage and pairs it with the outcome to expect. The same seed and
// order of calls give the same mutants, so a failure can be repeated.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// Cut short, bits flipped with or without the checksum done again, a chunk's length or the picture's size
    /// changed, or a chunk of no importance added or taken out.
    Mutant png(std::string bytes) {
        const auto chunks = chunksOf(bytes);
        const Stretch& chunk = chunks[below(chunks.size())];
        // tRNS has a small first letter too, but it sets the transparency, so damage to it may
        // change the pixels.
        const bool ancillary = isAncillary(chunk.type) && chunk.type != "tRNS";
        const bool pixelsFollow = chunk.type == "IHDR" || chunk.type == "PLTE" || chunk.type == "tRNS";
        // Writes the checksum of type and data behind them, using the stretch's old length.
        // Without it the checksum alone would give the damage away, and the code behind that check
        // would go untested.
        const auto checkAgain = [&](const Stretch& stretch) {
            bytes.replace(stretch.offset + 8 + stretch.length, 4,
                          word(crcOf(bytes.substr(stretch.offset + 4, 4 + stretch.length))));
        };
        switch (below(7)) {
            case 0: {
                const std::size_t size = below(bytes.size());
                return {bytes.substr(0, size), Expect::Refusal, fmt::format("cut to {} bytes", size)};
            }
            case 1:
                // Two flips may hit the same bit and undo each other, or fall in a chunk that does
                // not matter, so intact pixels are allowed too.
                return {flipped(bytes, 0, bytes.size()), Expect::RefusalOrIntactPixels, "bits flipped"};
            case 2: {
                // An empty chunk such as IEND has no bits to flip, and below(0) would divide by
                // zero, so chunk and damage are drawn anew.
                if (chunk.length == 0) return png(bytes);
                bytes = flipped(bytes, chunk.offset + 8, chunk.length);
                checkAgain(chunk);
                // A changed header, palette or transparency can make another valid picture.
                // Changed pixel data still has to match the checksum inside the zlib stream.
                const Expect expect = ancillary      ? Expect::IntactPixels
                                      : pixelsFollow ? Expect::Anything
                                                     : Expect::RefusalOrIntactPixels;
                return {bytes, expect, "bits flipped in " + chunk.type + ", checked again"};
            }
            case 3: {
                // Any number, 1 to 16 too many, or 1 to 16 too few. For 13 bytes the last two give
                // 14 to 29 and 12 down to -3, where anything below zero wraps round to nearly
                // 2^32.
                const std::uint32_t lengths[] = {static_cast<std::uint32_t>(random_()),
                                                 static_cast<std::uint32_t>(chunk.length + 1 + below(16)),
                                                 static_cast<std::uint32_t>(chunk.length - 1 - below(16))};
                const std::uint32_t length = lengths[below(3)];
                return {bytes.replace(chunk.offset, 4, word(length)), Expect::Refusal,
                        fmt::format("length of {} set to {}", chunk.type, length)};
            }
            case 4: {
                const std::uint32_t sizes[] = {0,
                                               1,
                                               Image::kMaxSide,
                                               0x7FFFFFFF,
                                               static_cast<std::uint32_t>(random_()),
                                               static_cast<std::uint32_t>(bigEndian(bytes, 16, 4) + 1)};
                const std::uint32_t size = sizes[below(std::size(sizes))];
                // The width stands at 16, behind the signature's 8 bytes and the chunk's length
                // and type, and the height at 20.
                const std::size_t at = 16 + 4 * below(2);
                bytes.replace(at, 4, word(size));
                checkAgain(chunks.front());
                return {bytes, Expect::Anything, fmt::format("{} set to {}", at == 16 ? "width" : "height", size)};
            }
            case 5: {
                std::string type(1, static_cast<char>('a' + below(26)));
                for (int i = 0; i < 3; ++i) type += static_cast<char>((below(2) ? 'a' : 'A') + below(26));
                std::string data;
                for (std::size_t i = below(100); i > 0; --i) data += static_cast<char>(random_());
                // Just after the header, or just before the end.
                const std::size_t at = below(2) ? chunks[1].offset : chunks.back().offset;
                // Qualified because the local chunk hides the function of that name.
                return {bytes.insert(at, testing_support::chunk(type, data)), Expect::IntactPixels,
                        "a chunk " + type + " added"};
            }
            default: {
                // Refusal is left for the pixel data and the end chunk, without which the file is
                // incomplete.
                const Expect expect = ancillary      ? Expect::IntactPixels
                                      : pixelsFollow ? Expect::Anything
                                                     : Expect::Refusal;
                return {bytes.erase(chunk.offset, 12 + chunk.length), expect, chunk.type + " taken out"};
            }
        }
    }

    /// Cut short, bits flipped anywhere, in the JFIF segment or in the coded data, or a segment's length or the
    /// picture's size changed.
    Mutant jpeg(std::string bytes) {
        const auto segments = segmentsOf(bytes);
        const Stretch& segment = segments[below(segments.size() - 1)];
        const Stretch& scan = segments.back();
        switch (below(6)) {
            case 0: {
                const std::size_t size = below(bytes.size());
                return {bytes.substr(0, size), Expect::Refusal, fmt::format("cut to {} bytes", size)};
            }
            case 1:
                // JPEG data carries no checksum, so a flip can go unnoticed and alter the pixels.
                return {flipped(bytes, 0, bytes.size()), Expect::Anything, "bits flipped"};
            case 2: {
                // Either random or within 4 of the true length, which may come up itself: 16 gives
                // 12 to 20. The field has two bytes, so just the low half of the word is written.
                const auto length = static_cast<std::uint32_t>(below(2) ? random_() : segment.length + below(9) - 4);
                return {bytes.replace(segment.offset + 2, 2, word(length).substr(2)), Expect::Anything,
                        "length of a segment changed"};
            }
            case 3: {
                // Behind the marker, the length and the byte of precision, the height is at 5 and
                // the width at 7. The picture must have an FF C0 frame header.
                const std::size_t at = bytes.find("\xFF\xC0") + 5 + 2 * below(2);
                return {bytes.replace(at, 2, word(static_cast<std::uint32_t>(random_())).substr(2)), Expect::Anything,
                        "size changed"};
            }
            case 4: {
                // After the marker and the length: what the decoder does not need.
                const Stretch& jfif = segments.front();
                // The length counts its own two bytes, so 16 leaves 14 to flip. JFIF has to be the
                // first segment.
                return {flipped(bytes, jfif.offset + 4, jfif.length - 2), Expect::IntactPixels, "bits flipped in JFIF"};
            }
            default:
                return {flipped(bytes, scan.offset, scan.length), Expect::Anything, "bits flipped in the coded data"};
        }
    }

private:
    // Gives 0 to count - 1, so count must not be zero.
    std::size_t below(std::size_t count) { return random_() % count; }

    /// One to three bits flipped among those bytes.
    std::string flipped(std::string bytes, std::size_t from, std::size_t count) {
        for (std::size_t flips = 1 + below(3); flips > 0; --flips) {
            bytes[from + below(count)] ^= static_cast<char>(1U << below(8));
        }
        return bytes;
    }

    std::mt19937 random_;
};

struct Original {
    std::string name;
    std::string bytes;
    Image image;
};

class DamagedPictures : public testing::Test {
protected:
    DamagedPictures() {
        // The sink holds a pointer to this fixture, so the destructor has to replace it before the
        // fixture goes.
        setLogSink([this](LogLevel, std::string_view, std::string_view line) { lastLogLine = line; });
    }
    ~DamagedPictures() override { setLogSink({}); }

    void SetUp() override { limitProcessorTime(kHangSeconds); }
    void TearDown() override { limitProcessorTime(0); }

    Original original(const std::string& name, std::string bytes) {
        auto image = Image::load(folder.write(name, bytes));
        // Thrown because the ASSERT macros work only in functions that return void.
        if (!image) throw std::runtime_error("cannot load " + name);
        return {name, std::move(bytes), std::move(*image)};
    }

    Original fromPack(const std::string& name) {
        return original(name.substr(name.rfind('/') + 1), files::read(packFolder() + name).value());
    }

    void load(const Original& picture, const Mutant& mutant) {
        const std::string path = folder.write("mutant", mutant.bytes);
        const auto start = std::chrono::steady_clock::now();
        const auto image = Image::load(path);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        SCOPED_TRACE(picture.name + ", " + mutant.how);
        EXPECT_LT(took.count(), kLongestLoad);
        // Compared as bytes: unoptimised, a comparison of colour by colour would take longer than the loading.
        const bool intact = image && image->width() == picture.image.width() &&
                            image->height() == picture.image.height() &&
                            std::memcmp(image->pixels().data(), picture.image.pixels().data(),
                                        image->pixels().size() * sizeof(Color)) == 0;
        ++(image ? intact ? intactCount : otherCount : refusedCount);
        if (!image) {
            EXPECT_NE(lastLogLine.find(path), std::string::npos) << lastLogLine;
        }
        switch (mutant.expect) {
            case Expect::Refusal:
                EXPECT_FALSE(image);
                break;
            case Expect::RefusalOrIntactPixels:
                EXPECT_TRUE(!image || intact);
                break;
            case Expect::IntactPixels:
                EXPECT_TRUE(intact);
                break;
            case Expect::Anything:
                break;
        }
    }

    TempFolder folder;
    std::string lastLogLine;
    int refusedCount = 0;
    int intactCount = 0;
    int otherCount = 0;
};

TEST_F(DamagedPictures, EachLoadEndsInTimeAndIsRefusedUnlessOnlyAChunkOfNoImportanceWasDamaged) {
    std::vector<Original> pngs;
    for (const char* name :
         {"res/QJ_201802NewExercise/speak2.png", "res/QJ_201802NewExercise/clock.png",
          "res/QJ_201802NewExercise/icon_dui.png", "desktopHost/qrimage0.png", "gamePublic/image/cosShare/xian.png"}) {
        pngs.push_back(fromPack(name));
    }

    // The clock in other kinds, which the fast decoder leaves to the general one.
    const Image& clock = pngs[1].image;
    const auto picture = [&](std::uint8_t colourType, std::uint8_t depth, bool interlaced, auto samplesOf) {
        PngPicture other{.colourType = colourType,
                         .depth = depth,
                         .interlaced = interlaced,
                         .width = static_cast<std::uint32_t>(clock.width()),
                         .height = static_cast<std::uint32_t>(clock.height())};
        for (const Color color : clock.pixels()) samplesOf(color, other.samples);
        return other;
    };
    // Repeats the byte in both halves: 0x80 becomes 0x8080 and 255 becomes 65535, so the ends of
    // the range are kept.
    const auto wide = [](std::uint8_t sample) { return static_cast<std::uint16_t>(sample * 257); };
    std::vector<PngPicture> others = {
        picture(6, 8, true,
                [](Color c, auto& samples) {
                    samples.insert(samples.end(), {c.r, c.g, c.b, c.a});
                }),
        picture(4, 16, false,
                [&](Color c, auto& samples) {
                    samples.insert(samples.end(), {wide(c.g), wide(c.a)});
                }),
        picture(3, 4, true, [](Color c, auto& samples) { samples.push_back(c.r >> 6U << 2U | c.a >> 6U); }),
        picture(0, 2, true, [](Color c, auto& samples) { samples.push_back(c.a >> 6U); }),
        picture(2, 16, false,
                [&](Color c, auto& samples) {
                    samples.insert(samples.end(), {wide(c.r), wide(c.g), wide(c.b)});
                }),
    };
    // The index holds two bits of red above two of alpha: red 200 and alpha 255 give 3 * 4 + 3 =
    // 15, an entry whose red is 240.
    for (std::size_t i = 0; i < 16; ++i) others[2].palette += {static_cast<char>(i * 16), '\x40', '\x80'};
    others[2].transparency = "\x00\x55\xAA\xFF\x00\x55\xAA\xFF";
    others[3].transparency = std::string("\0\0", 2);
    others[4].transparency = word(wide(clock.pixel(0, 0).r)).substr(2) + word(wide(clock.pixel(0, 0).g)).substr(2) +
                             word(wide(clock.pixel(0, 0).b)).substr(2);
    const std::string text = chunk("tEXt", std::string("Comment\0a clock", 15));
    // Adding to pngs may move its elements, so clock, a reference to one of them, must not be read
    // from here on.
    for (std::size_t i = 0; i < others.size(); ++i) {
        const std::string compressed = zlibOf(others[i].storedRows(static_cast<int>(i)));
        pngs.push_back(original(fmt::format("clock{}.png", i),
                                others[i].file(compressed, std::vector<std::size_t>(i, compressed.size() / 4), text)));
        // These pixels are what the mutants are measured against, so they are first compared with
        // the builder's own.
        ASSERT_TRUE(pngs.back().image.pixels() == others[i].pixels()) << pngs.back().name;
    }

    Mutator mutator(18);
    for (const Original& png : pngs) {
        // Stops at the first failure, so the report shows one mutant and not hundreds.
        for (int i = 0; i < kMutantsOfEachPng && !HasFailure(); ++i) load(png, mutator.png(png.bytes));
    }
    const Original jpeg = fromPack("res/loading-data/loading-music/t0.jpg");
    for (int i = 0; i < kMutantsOfEachJpeg && !HasFailure(); ++i) load(jpeg, mutator.jpeg(jpeg.bytes));
    fmt::print("{} refused, {} intact, {} other pictures\n", refusedCount, intactCount, otherCount);
}

}  // namespace
}  // namespace testing_support
