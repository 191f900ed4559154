/*
 * Names the test folders and manages a temporary one, whose path keeps its closing "/" so that
 * file names can simply be appended.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testing_support {

std::string packFolder() { return ZORBI_PACK_DIR "/"; }
std::string sourceFolder() { return ZORBI_SOURCE_DIR "/"; }

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "zorbi-XXXXXX") {
    // `mkdtemp` replaces the six X in place and needs them at the very end, so the "/" can only
    // follow afterwards.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ + name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace testing_support
