// JNItools' extraction of zip entries.

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "interface/JNItools.h"

namespace zorbi {
namespace {

constexpr int kCaseSensitive = 1;

/// Reads piece by piece, so that a damaged header cannot ask for more memory than the entry really fills.
std::string readOpenEntry(unzFile zip) {
    std::string bytes;
    std::array<char, 16384> piece{};
    for (int count = 0; (count = unzReadCurrentFile(zip, piece.data(), piece.size())) > 0;) {
        bytes.append(piece.data(), count);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> JNItools::getFileDataFromZip(const std::string& archive, const std::string& entry) {
    if (archive.empty() || entry.empty()) return {};
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(archive.c_str()), unzClose);
    unz_file_info64 info{};
    if (!zip || unzLocateFile(zip.get(), entry.c_str(), kCaseSensitive) != UNZ_OK ||
        unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip.get()) != UNZ_OK) {
        return {};
    }

    std::string bytes = readOpenEntry(zip.get());
    if (bytes.size() != info.uncompressed_size) {
        engine::logDebug("the file size is wrong");
        engine::logError("{} function:{} line:{}", "JNItoolsZip.cpp", "getFileDataFromZip", __LINE__);
        return {};
    }
    // Closing checks the checksum.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK) return {};
    return bytes;
}

std::string JNItools::getZipFilePath(const std::string& reference, const std::string& folder) {
    const std::size_t mark = reference.rfind('#');
    if (mark == std::string::npos) return reference;

    const std::string entry = reference.substr(std::min(mark + 2, reference.size()));
    std::string flatName = entry;
    std::ranges::replace(flatName, '/', '_');
    std::string path = folder + flatName + ".temp";

    // A file that exists is served for good, so it is written whole or not at all.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        const auto bytes = getFileDataFromZip(reference.substr(0, mark), entry);
        if (bytes && !engine::files::write(path, *bytes)) engine::logError("cannot extract {}", reference);
    }
    return path;
}

}  // namespace zorbi
