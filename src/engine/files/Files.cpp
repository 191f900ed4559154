#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

struct Folders {
    std::mutex mutex;  // The host converts files on threads of its own.
    std::string root = "./";
    std::string writable = "./";
    std::vector<std::string> searchPaths;
};

Folders& folders() {
    // Never destroyed: destructors may still save files while the process ends.
    static auto* instance = new Folders;
    return *instance;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::string absoluteFolder(const std::string& folder) {
    return withSlash(std::filesystem::absolute(folder.empty() ? "." : folder).string());
}

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Writes the whole file and waits until it is on the disk.
bool writeInPlace(int folder, const std::string& name, std::string_view bytes) {
    const int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    bool written = true;
    while (written && !bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        written = count > 0 || (count < 0 && errno == EINTR);
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    written = written && fdatasync(file) == 0;
    return close(file) == 0 && written;
}

}  // namespace

void setFolders(const std::string& resourceRoot, const std::string& writableFolder) {
    const std::scoped_lock lock(folders().mutex);
    folders().root = absoluteFolder(resourceRoot);
    folders().writable = absoluteFolder(writableFolder);
    folders().searchPaths.clear();
}

const std::string& writablePath() { return folders().writable; }

void addSearchPath(const std::string& folder) {
    const std::scoped_lock lock(folders().mutex);
    auto& paths = folders().searchPaths;
    std::string path = withSlash(folder.starts_with('/') ? folder : folders().root + folder);
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
}

std::string fullPath(const std::string& name) {
    if (name.empty() || name.starts_with('/')) return name;
    const std::scoped_lock lock(folders().mutex);
    for (const std::string& folder : folders().searchPaths) {
        if (std::string path = folder + name; isFile(path)) return path;
    }
    std::string path = folders().root + name;
    return isFile(path) ? path : std::string();
}

bool exists(const std::string& name) { return isFile(fullPath(name)); }

bool createFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool remove(const std::string& path) { return unlink(path.c_str()) == 0; }

std::optional<std::string> read(const std::string& name) {
    const std::string path = fullPath(name);
    const File file(isFile(path) ? std::fopen(path.c_str(), "rb") : nullptr);
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> serial = 0;  // Two threads may write the same path.
    // The draft lies beside the file, for the rename, under a short name of its own, and is reached from a handle on
    // the folder: whatever name and path the file can have, its draft can have too.
    const std::size_t slash = path.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string draft = fmt::format(".{}-{}.draft", getpid(), ++serial);
    const int folder = open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const bool written =
        folder >= 0 && writeInPlace(folder, draft, bytes) && renameat(folder, draft.c_str(), folder, name.c_str()) == 0;
    if (!written) {
        logError("cannot write {}: {}", path, std::generic_category().message(errno));
        if (folder >= 0) unlinkat(folder, draft.c_str(), 0);
    }
    if (folder >= 0) close(folder);
    return written;
}

}  // namespace engine::files
