#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::optional<PictureHeader> readPng(std::string_view bytes) {
    if (bytes.find("IHDR") != 12 || bytes.rfind("IEND") == std::string_view::npos) return {};
    return PictureHeader{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

bool startsJpegFrame(std::uint32_t marker) {
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

/// The blocks of 8 x 8 samples in the component that has the most. Nothing for a frame with no component, or with a
/// sampling factor outside 1 to 4.
std::optional<std::uint64_t> mostBlocksOf(std::string_view frame) {
    const std::uint64_t height = bigEndian(frame, 1, 2);
    const std::uint64_t width = bigEndian(frame, 3, 2);
    const std::size_t count = bigEndian(frame, 5, 1);
    if (count == 0 || frame.size() < 6 + 3 * count) return {};
    const auto factorsOf = [&](std::size_t component) {
        const std::uint32_t factors = bigEndian(frame, 7 + 3 * component, 1);
        return std::pair<std::uint64_t, std::uint64_t>{factors >> 4U, factors & 0xFU};
    };
    std::uint64_t mostAcross = 0;
    std::uint64_t mostDown = 0;
    for (std::size_t component = 0; component < count; ++component) {
        const auto [across, down] = factorsOf(component);
        if (across < 1 || across > 4 || down < 1 || down > 4) return {};
        mostAcross = std::max(mostAcross, across);
        mostDown = std::max(mostDown, down);
    }
    const auto upTo = [](std::uint64_t number, std::uint64_t unit) { return (number + unit - 1) / unit; };
    std::uint64_t blocks = 0;
    for (std::size_t component = 0; component < count; ++component) {
        const auto [across, down] = factorsOf(component);
        blocks = std::max(blocks, upTo(upTo(width * across, mostAcross), 8) * upTo(upTo(height * down, mostDown), 8));
    }
    return blocks;
}

/// Where the entropy-coded data that starts at `at` ends: at the first marker other than a restart.
std::size_t endOfScan(std::string_view bytes, std::size_t at) {
    for (;; at += 2) {
        at = bytes.find('\xFF', at);
        if (at == std::string_view::npos || at + 1 >= bytes.size()) return std::string_view::npos;
        const auto next = static_cast<std::uint8_t>(bytes[at + 1]);
        // 0xFF 0x00 is a data byte of 0xFF.
        if (next != 0 && (next < 0xD0 || next > 0xD7)) return at;
    }
}

/// Ten times as many as an encoder writes. Each scan may cover every block of the picture again, in a few bytes.
constexpr int kMostScans = 100;

std::optional<PictureHeader> readJpeg(std::string_view bytes) {
    constexpr std::uint32_t kStartOfScan = 0xFFDA;
    constexpr std::uint32_t kEnd = 0xFFD9;
    std::optional<PictureHeader> header;
    std::uint64_t blocks = 0;
    std::uint64_t codedBytes = 0;
    int scans = 0;
    for (std::size_t at = 2; at < bytes.size();) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker <= 0xFF00 || marker == 0xFFFF) {  // Padding between segments.
            ++at;
            continue;
        }
        // Huffman coding spends at least a bit on every block of every component. Arithmetic coding can spend less,
        // but is held to the same: else a file of a few bytes could claim the largest picture, and no encoder in
        // common use writes it.
        if (marker == kEnd) return header && 8 * codedBytes >= blocks ? header : std::nullopt;
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (startsJpegFrame(marker) && !header) {
            const auto most =
                mostBlocksOf(bytes.substr(std::min(at + 4, bytes.size()), std::max<std::size_t>(length, 2) - 2));
            if (!most) return {};
            header = {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
            blocks = *most;
        }
        at += 2 + length;
        if (marker == kStartOfScan && ++scans > kMostScans) return {};
        if (marker == kStartOfScan && at < bytes.size()) {
            const std::size_t end = endOfScan(bytes, at);
            if (end == std::string_view::npos) return {};
            codedBytes += end - at;
            at = end;
        }
    }
    return {};
}

}  // namespace

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        number = number << 8U | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    }
    return number;
}

std::optional<PictureHeader> PictureHeader::read(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return readPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return readJpeg(bytes);
    return {};
}

}  // namespace engine
