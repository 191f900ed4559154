/*
 * Checks picture loading against PNG files generated for each legal pair of colour type and depth,
 * with and without transparency and interlacing. A random picture in memory is the source of both
 * the file and the expected pixels, so neither decoder is judged by the other alone. The same
 * pictures are then damaged in one way at a time, and must be refused with one log line. Last come
 * tiny files with huge claimed sizes, where time and, under AddressSanitizer, the largest single
 * allocation are limited.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "PngWriter.h"
#include "engine/core/Log.h"
#include "engine/render/GeneralPng.h"
#include "engine/render/Image.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PlainPng.h"
#include "support/Paths.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer calls these on every allocation; g++ ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
#endif

namespace testing_support {
namespace {

using namespace engine;
using enum DecodedPng::Outcome;

#if defined(__SANITIZE_ADDRESS__)
// The hooks run for allocations on any thread, so the flag is per thread, and just the thread
// being measured writes to the plain variable below.
thread_local bool watching = false;
std::size_t largest = 0;

// Runs inside the allocator, so it must not allocate memory itself.
void noteAllocation(const volatile void*, std::size_t size) {
    if (watching) largest = std::max(largest, size);
}

// The hooks are installed as a pair, but releases do not matter: the largest single block is
// measured, not the total in use.
void noteRelease(const volatile void*) {}
#endif

/// The largest block of memory that this thread took meanwhile; nothing where that cannot be seen.
std::optional<std::size_t> largestAllocationWhile(const std::function<void()>& work) {
#if defined(__SANITIZE_ADDRESS__)
    // Static, so the hooks go in once per process however often this is called. A result of zero
    // means that they could not be installed, and the caller then gets nothing instead of a
    // misleading 0.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteRelease) != 0;
    largest = 0;
    watching = true;
    work();
    watching = false;
    if (hooked) return largest;
#else
    work();
#endif
    return {};
}

// A colour type with the bit depths that PNG allows for it. Types 4 and 6 carry alpha in each
// pixel, so a tRNS chunk is forbidden there.
struct LegalKind {
    std::uint8_t colourType;
    std::vector<std::uint8_t> depths;
    bool mayHaveTransparency;
};

const LegalKind kLegalKinds[] = {
    {0, {1, 2, 4, 8, 16}, true}, {2, {8, 16}, true}, {3, {1, 2, 4, 8}, true}, {4, {8, 16}, false}, {6, {8, 16}, false},
};

/// Random samples of 13 x 11 pixels. A colour key, where there is one, is the colour of about a third of the pixels,
/// and a colour that differs from it only in the lowest bit of one sample is that of about a sixth. A palette has fewer
/// entries than its indices could name, where it can, and tRNS gives alphas to about half of them.
PngPicture randomPicture(std::uint8_t colourType, std::uint8_t depth, bool transparent, std::mt19937& random) {
    PngPicture picture{.colourType = colourType, .depth = depth, .width = 13, .height = 11};
    const std::uint32_t values = 1U << depth;
    // The limit can be 65536, at depth 16, which is why it is 32 bits wide although the result
    // fits 16.
    const auto any = [&](std::uint32_t below) { return static_cast<std::uint16_t>(random() % below); };
    const std::size_t pixels = std::size_t{picture.width} * picture.height;
    if (colourType == 3) {
        // Depth 2 gives 3 entries, depth 4 gives 12 and depth 8 gives 192, so some indices name no
        // entry. One bit has no such room: both of its entries exist.
        const std::uint32_t entries = depth == 1 ? 2 : values - values / 4;
        for (std::size_t i = 0; i < 3 * entries; ++i) picture.palette += static_cast<char>(any(256));
        // A tRNS chunk may be shorter than the palette; entries beyond it are opaque. At depth 2
        // just the first of three gets an alpha.
        for (std::size_t i = 0; transparent && i < entries / 2; ++i)
            picture.transparency += static_cast<char>(any(256));
        for (std::size_t i = 0; i < pixels; ++i) picture.samples.push_back(any(entries));
        return picture;
    }
    std::vector<std::uint16_t> key(picture.channels());
    for (std::uint16_t& sample : key) sample = any(values);
    // A key stores each sample in two bytes at any depth, hence the lower half of the four-byte
    // word.
    for (const std::uint16_t sample : key) picture.transparency += transparent ? word(sample).substr(2) : "";
    for (std::size_t i = 0; i < pixels; ++i) {
        const auto dice = random() % 6;
        for (std::size_t channel = 0; channel < key.size(); ++channel) {
            // The near miss catches a key compared after samples are reduced to 8 bits: at depth
            // 16, 0x1234 and 0x1235 share the high byte 0x12, but just one of them is the key.
            const auto near = static_cast<std::uint16_t>(key[channel] ^ (dice == 2 && channel == 0 ? 1 : 0));
            picture.samples.push_back(transparent && dice < 3 ? near : any(values));
        }
    }
    return picture;
}

/// Sets the bits of a colour key that lie above the depth. They should be clear, and do not count.
void setUnusedBitsOfTheKey(PngPicture& picture) {
    // With a palette, tRNS holds alphas and no key, and 16-bit samples leave no bits unused.
    if (picture.colourType == 3 || picture.depth == 16) return;
    for (std::size_t i = 0; i < picture.transparency.size(); ++i) {
        // Even positions are high bytes, wholly unused up to depth 8. In a low byte the bits from
        // the depth upwards are set: 0xFC at depth 2, nothing at depth 8.
        picture.transparency[i] |= static_cast<char>(i % 2 == 0 ? 0xFF : 0xFF << picture.depth);
    }
}

/// The top left corner of a picture.
PngPicture cropped(PngPicture picture, std::uint32_t width, std::uint32_t height) {
    const std::size_t channels = picture.channels();
    std::vector<std::uint16_t> samples;
    for (std::size_t y = 0; y < height; ++y) {
        // Uses the old width, so the new size must not be stored until the rows are copied. For 3
        // x 7 pixels out of 13 x 11 with three channels, row 2 starts at sample 2 × 13 × 3 = 78
        // and gives 9 samples. The corner must not be larger than the picture.
        const auto row = picture.samples.begin() + static_cast<std::ptrdiff_t>(y * picture.width * channels);
        samples.insert(samples.end(), row, row + static_cast<std::ptrdiff_t>(width * channels));
    }
    picture.samples = samples;
    picture.width = width;
    picture.height = height;
    return picture;
}

/// Ways to cut the compressed rows into IDAT chunks: whole; in pieces of 0, 1, 2 and 3 bytes in turn; between two
/// empty chunks; in pieces of 5 bytes.
std::vector<std::size_t> piecesFor(int way, std::size_t size) {
    switch (way % 4) {
        case 0:
            return {};
        case 1: {
            std::vector<std::size_t> pieces;
            // The step reads the piece that the body has just added, so a piece of 0 repeats the
            // same offset and the next one moves on. Seven bytes give 0, 1, 2, 3, 0, 1; for other
            // sizes the last piece may reach past the end.
            for (std::size_t cut = 0; cut < size; cut += pieces.back()) pieces.push_back(pieces.size() % 4);
            return pieces;
        }
        case 2:
            return {0, size};
        default:
            // Rounds up: 12 bytes ask for three pieces.
            return std::vector<std::size_t>((size + 4) / 5, 5);
    }
}

class PngFiles : public testing::Test {
protected:
    PngFiles() {
        // The sink holds a pointer to this fixture and copies each line, since the view need not
        // outlive the call.
        setLogSink([this](LogLevel, std::string_view, std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink has to go before logLines does, or a later log line would be written to a dead
    // object.
    ~PngFiles() override { setLogSink({}); }

    TempFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(PngFiles, EveryLegalKindGivesThePixelsThatTheFormatDefines) {
    std::mt19937 random(18);
    // Numbers the files through all the loops, 156 in total, and its remainders by 2, 3, 4 and 5
    // pick the variations. That mixes them without a loop for each.
    int count = 0;
    for (const auto& [colourType, depths, mayHaveTransparency] : kLegalKinds) {
        for (const std::uint8_t depth : depths) {
            for (const bool transparent : {false, true}) {
                if (transparent && !mayHaveTransparency) continue;
                const PngPicture whole = randomPicture(colourType, depth, transparent, random);
                for (const bool interlaced : {false, true}) {
                    // The small sizes leave interlacing passes without pixels: at 3 x 7 the second
                    // pass, which starts at column 4, is empty, and at 1 x 1 just the first pass
                    // has anything.
                    for (const auto& [width, height] : {std::pair{13U, 11U}, {3U, 7U}, {1U, 1U}}) {
                        PngPicture picture = cropped(whole, width, height);
                        picture.interlaced = interlaced;
                        // A colour picture may suggest a palette.
                        if ((colourType == 2 || colourType == 6) && count % 3 == 0) picture.palette = "\1\2\3";
                        if (count % 2 == 1) setUnusedBitsOfTheKey(picture);
                        const std::string compressed = zlibOf(picture.storedRows(count % 5));
                        const std::string png = picture.file(compressed, piecesFor(count, compressed.size()));
                        const std::string what = fmt::format("colour type {} of {} bits{}{}, {} x {}", colourType,
                                                             depth, interlaced ? ", interlaced" : "",
                                                             transparent ? ", with tRNS" : "", width, height);
                        // The increment comes after the last use of the number, so the file's name
                        // tells which variations it got.
                        const std::string path = folder.write(fmt::format("{}.png", count++), png);

                        const std::vector<Color> expected = picture.pixels();
                        const auto straight = Image::load(path);
                        const auto premultiplied = Image::load(path, Alpha::Premultiplied);
                        ASSERT_TRUE(straight && premultiplied) << what;
                        EXPECT_TRUE(straight->pixels() == expected)
                            << what << ": " << firstDifference(straight->pixels(), expected);
                        EXPECT_TRUE(premultiplied->pixels() == premultipliedByHand(expected)) << what;

                        // The kinds that the fast decoder takes. A suggested palette does not
                        // change this: 60.png, an 8-bit RGB picture, has one and must still be
                        // decoded.
                        const bool plain =
                            depth == 8 && (colourType == 2 || colourType == 6) && !interlaced && !transparent;
                        const DecodedPng fast = decodePlainPng(png);
                        EXPECT_EQ(fast.outcome, plain ? Decoded : OtherKind) << what;
                        if (plain) {
                            EXPECT_TRUE(fast.pixels == decodeGeneralPng(png).pixels) << what;
                        }
                    }
                }
            }
        }
    }
}

// Steps back from the type to the chunk's length field. The type has to be present, and its
// letters must not turn up again in later bytes.
std::size_t offsetOfLast(const std::string& png, std::string_view type) { return png.rfind(type) - 4; }

std::string withCrcFlipped(std::string png, std::string_view type) {
    const std::size_t at = offsetOfLast(png, type);
    // The checksum follows 4 bytes of length, 4 of type and the data. For IEND, with no data, that
    // is byte 8 of the chunk's 12.
    png[at + 8 + bigEndian(png, at, 4)] ^= 1;
    return png;
}

/// Gives the picture a tRNS chunk, if it has none, that no pixel is affected by.
PngPicture withTransparency(PngPicture picture) {
    // Two bytes for each channel, so the plain picture gets 6. Pictures that already have the
    // chunk keep theirs.
    if (picture.transparency.empty()) picture.transparency = std::string(2 * picture.channels(), '\xFF');
    return picture;
}

TEST_F(PngFiles, DamagedFilesAreRefusedByEitherDecoderWithTheLogLineOfAMissingPicture) {
    // Three pictures, so that each kind of damage meets different code: plain suits the fast
    // decoder, while the interlaced pictures with a 16-bit key or a 2-bit palette need the general
    // one.
    std::mt19937 random(18);
    const PngPicture plain = randomPicture(2, 8, false, random);
    PngPicture keyed = randomPicture(0, 16, true, random);
    keyed.interlaced = true;
    PngPicture indexed = randomPicture(3, 2, true, random);
    indexed.interlaced = true;

    // The length is given because the text holds a zero byte, which separates keyword from text
    // and would otherwise end the string at "Title".
    const std::string text = chunk("tEXt", std::string("Title\0Cat", 9));
    const struct {
        const char* what;
        std::function<std::string(const PngPicture&)> damage;
    } cases[] = {
        {"a wrong zlib checksum",
         [](const PngPicture& picture) {
             std::string compressed = zlibOf(picture.storedRows());
             // The stream ends with its Adler-32 checksum, so the data still unpacks and just the
             // final comparison can fail.
             compressed.back() ^= 1;
             return picture.file(compressed);
         }},
        {"a deflate block of no known kind",
         [](const PngPicture& picture) {
             std::string compressed = zlibOf(picture.storedRows());
             // Byte 2 is the first after the zlib header. Its low three bits are the last-block
             // flag and the block type, and all ones make type 3, which deflate reserves.
             compressed[2] = '\xFF';
             return picture.file(compressed);
         }},
        {"more data than rows",
         [](const PngPicture& picture) { return picture.file(zlibOf(picture.storedRows() + std::string(7, '\0'))); }},
        {"a byte too few",
         [](const PngPicture& picture) {
             const std::string rows = picture.storedRows();
             return picture.file(zlibOf(rows.substr(0, rows.size() - 1)));
         }},
        {"an unknown filter",
         [](const PngPicture& picture) { return picture.file(zlibOf('\5' + picture.storedRows().substr(1))); }},
        {"a wrong checksum on tRNS",
         [](const PngPicture& picture) { return withCrcFlipped(withTransparency(picture).file(), "tRNS"); }},
        {"a wrong checksum on the last IDAT",
         [](const PngPicture& picture) {
             const std::string compressed = zlibOf(picture.storedRows());
             // Cutting the stream in half gives two IDAT chunks, of which the first keeps its
             // right checksum.
             return withCrcFlipped(picture.file(compressed, std::vector{compressed.size() / 2}), "IDAT");
         }},
        {"a wrong checksum on IEND", [](const PngPicture& picture) { return withCrcFlipped(picture.file(), "IEND"); }},
        {"a wrong checksum on a text",
         [&](const PngPicture& picture) {
             return withCrcFlipped(picture.file(zlibOf(picture.storedRows()), {}, text), "tEXt");
         }},
        {"a chunk that runs past the end",
         [](const PngPicture& picture) {
             std::string png = picture.file();
             const std::size_t at = offsetOfLast(png, "IDAT");
             // After the data of the last IDAT come 4 bytes of checksum and 12 of IEND, so 100
             // more bytes reach well past the end.
             return png.replace(at, 4, word(bigEndian(png, at, 4) + 100));
         }},
        {"no IEND",
         [](const PngPicture& picture) {
             const std::string png = picture.file();
             // The letters IEND appear as the content of a text chunk, so finding them somewhere
             // is not enough to count as an end.
             return png.substr(0, png.size() - 12) + chunk("tEXt", std::string("IEND\0", 5));
         }},
        {"a text between two IDAT chunks",
         [&](const PngPicture& picture) {
             const std::string compressed = zlibOf(picture.storedRows());
             std::string png = picture.file(compressed, std::vector{compressed.size() / 2});
             return png.insert(offsetOfLast(png, "IDAT"), text);
         }},
        {"an unknown critical chunk",
         [](const PngPicture& picture) { return picture.file(zlibOf(picture.storedRows()), {}, chunk("SHOW", "")); }},
        {"a depth that the colour type does not have",
         [](const PngPicture& picture) {
             std::string png = picture.file();
             // Byte 24 is the depth. A palette cannot have 16 bits, and no colour type has 3.
             png[24] = picture.colourType == 3 ? 16 : 3;
             // The checksum covers type and data, 4 + 13 bytes from offset 12, and is stored at
             // 29. Renewing it leaves the depth as the one thing wrong.
             return png.replace(29, 4, word(crcOf(png.substr(12, 17))));
         }},
    };

    for (const auto& [kind, picture] :
         {std::pair{"plain", plain}, std::pair{"keyed", keyed}, std::pair{"indexed", indexed}}) {
        const std::string intact = picture.file();
        // Shows that the undamaged picture loads, so that each refusal below is due to the damage.
        ASSERT_TRUE(Image::load(folder.write("intact.png", intact)).value().pixels() == picture.pixels()) << kind;
        for (const auto& [what, damage] : cases) {
            SCOPED_TRACE(fmt::format("{} picture, {}", kind, what));
            const std::string png = damage(picture);
            // Cleared for each case because the whole list is compared: one load must log exactly
            // one line, even when both decoders have looked at the file.
            logLines.clear();
            EXPECT_FALSE(Image::load(folder.write("damaged.png", png)));
            EXPECT_EQ(logLines, std::vector<std::string>{"cannot load the picture " + folder.path() +
                                                         "damaged.png: it is damaged"});
            // The fast decoder hands on no damaged file of the kind that it takes.
            if (kind == std::string_view("plain")) {
                // The fast decoder passes an unknown critical chunk on as another kind, and the
                // refusal is then left to the general decoder.
                const bool otherKind = what == std::string_view("an unknown critical chunk");
                EXPECT_EQ(decodePlainPng(png).outcome, otherKind ? OtherKind : Damaged);
            }
            EXPECT_EQ(decodeGeneralPng(png).outcome, Damaged);
        }
    }

    PngPicture pastThePalette = indexed;
    // At depth 2 the palette has three entries, 0 to 2, so index 3 fits the bits but names no
    // colour. Sample 40 is column 1 of row 3, which an interlaced file stores in its last pass.
    pastThePalette.samples[40] = 3;
    for (const bool interlaced : {false, true}) {
        pastThePalette.interlaced = interlaced;
        EXPECT_FALSE(Image::load(folder.write("past.png", pastThePalette.file()))) << interlaced;
    }
}

TEST_F(PngFiles, ATinyFileThatClaimsAHugePictureIsRefusedAtOnceWithoutALargeAllocation) {
    constexpr std::uint32_t kSide = Image::kMaxSide;
    // The first 13 bytes of a valid stream, so unpacking starts well and then runs out of input.
    const std::string stream = zlibOf(std::string(100000, '\0')).substr(0, 13);
    // The first kind suits the fast decoder; the interlaced ones, at 16 bits and at 1 bit, go to
    // the general one.
    for (const auto& [colourType, depth, interlaced] : {std::tuple{6, 8, 0}, {6, 16, 1}, {0, 1, 1}}) {
        const std::string header =
            word(kSide) + word(kSide) +
            std::string{static_cast<char>(depth), static_cast<char>(colourType), 0, 0, static_cast<char>(interlaced)};
        const std::string png =
            std::string(kPngSignature) + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", "");
        // Signature 8, IHDR 25, IDAT 12 + 13 and IEND 12 make 70 bytes, which confirms that the
        // stream really had 13 bytes to give.
        ASSERT_EQ(png.size(), 70U);
        const std::string path = folder.write("huge.png", png);

        const auto start = std::chrono::steady_clock::now();
        std::optional<Image> image;
        // The result is kept outside the measured call, so that it can be checked afterwards.
        const auto largestAllocation = largestAllocationWhile([&] { image = Image::load(path); });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        SCOPED_TRACE(fmt::format("colour type {} of {} bits", colourType, depth));
        EXPECT_FALSE(image);
        EXPECT_LT(took.count(), 0.1);
        if (largestAllocation) {
            // The limit of 65536 bytes has no relation to the claimed size, so room for the pixels
            // must not be taken on the word of the header.
            EXPECT_LT(*largestAllocation, 64U * 1024);
        }
    }
}

}  // namespace
}  // namespace testing_support
