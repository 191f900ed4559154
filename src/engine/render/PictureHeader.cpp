#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

std::optional<PictureHeader> readPng(std::string_view bytes) {
    if (bytes.find("IHDR") != 12 || bytes.rfind("IEND") == std::string_view::npos) return {};
    return PictureHeader{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

bool startsJpegFrame(std::uint32_t marker) {
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

std::optional<PictureHeader> readJpeg(std::string_view bytes) {
    constexpr std::uint32_t kStartOfScan = 0xFFDA;
    std::optional<PictureHeader> header;
    for (std::size_t at = 2; at < bytes.size();) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker <= 0xFF00 || marker == 0xFFFF) {  // Padding between segments.
            ++at;
            continue;
        }
        if (marker == kStartOfScan) return bytes.find("\xFF\xD9", at) == std::string_view::npos ? std::nullopt : header;
        if (startsJpegFrame(marker) && !header) header = {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        at += 2 + bigEndian(bytes, at + 2, 2);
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
