/*
 * Keeps textures, sprite frames and animations by name, each kind in its own map for the whole
 * program. A texture is reused only while its file is unchanged, which is checked on each load. A
 * sheet is read and checked completely before its frames enter the cache, and its picture comes
 * through the texture cache. Nothing here locks, so callers on several threads have to take turns.
 */
#include "engine/render/Caches.h"

#include <sys/stat.h>

#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// Differs once a name leads to another file, or the file has been written again.
struct FileStamp {
    std::string path;
    ino_t inode = 0;
    off_t size = 0;
    time_t seconds = 0;
    long nanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::string& name) {
    std::string path = files::fullPath(name);
    struct stat status {};
    // A file that cannot be examined gives the empty stamp. Two empty stamps are equal, so a
    // texture cached with one is reused while that lasts.
    if (stat(path.c_str(), &status) != 0) return {};
    // The change time also moves when a file is rewritten with the same size in the same inode.
    return {std::move(path), status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

struct CachedTexture {
    Ref<Texture> texture;
    FileStamp stamp;
};

// Remembers the sheet that supplied the frame last, so that removing a sheet finds its frames.
struct CachedFrame {
    SpriteFrame frame;
    std::string sheet;
};

// Each entry type gets a map of its own, made on first use.
template <class Entry>
std::unordered_map<std::string, Entry>& cacheOf() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

/// Throws when the sheet is not as docs/file-formats.md describes it.
std::vector<SpriteFrame> readSheet(const std::string& name) {
    const Value sheet = files::readPropertyList(name);
    const Ref<Texture> texture = textures::loadBeside(name, sheet.at("texture").asString());
    if (!texture) throw std::runtime_error("its picture is missing");

    const Rect whole = Rect::of(texture->size());
    std::vector<SpriteFrame> result;
    for (const auto& [frameName, box] : sheet.at("frames").asMap()) {
        const Rect area{box.at("x").asFloat(), box.at("y").asFloat(), box.at("width").asFloat(),
                        box.at("height").asFloat()};
        // Two opposite corners are enough for a box with no negative side. The signs are checked
        // separately, since x = 50 with width -10 would put both corners inside.
        if (area.width < 0 || area.height < 0 || !whole.contains({area.x, area.y}) ||
            !whole.contains({area.right(), area.top()})) {
            throw std::runtime_error(frameName + " lies outside its picture");
        }
        result.push_back({texture, area, frameName});
    }
    return result;
}

}  // namespace

namespace textures {

Ref<Texture> load(const std::string& name) {
    auto& cache = cacheOf<CachedTexture>();
    // Taken before the picture is read: if the file changes in between, the stored stamp is the
    // older one and the next load reads again.
    FileStamp stamp = stampOf(name);
    if (const auto known = cache.find(name); known != cache.end()) {
        if (known->second.stamp == stamp) return known->second.texture;
        // Whoever still holds the old texture keeps it; only the cache lets go. If the new file
        // cannot be read, the name stays uncached and the next load tries again.
        cache.erase(known);
    }

    auto image = Image::load(name, Alpha::Premultiplied);
    if (!image) return nullptr;
    auto texture = make<Texture>(std::move(*image), name);
    cache[name] = {texture, std::move(stamp)};
    return texture;
}

Ref<Texture> loadBeside(const std::string& listName, const std::string& pictureName) {
    // A list at /data/ui/a.plist that names a.png leads to /data/ui/a.png, and that path becomes
    // the key in the cache.
    return load(std::filesystem::path(files::fullPath(listName)).replace_filename(pictureName));
}

void dropUnused() {
    // A count of one means that only the cache still refers to the texture.
    std::erase_if(cacheOf<CachedTexture>(), [](const auto& entry) { return entry.second.texture->useCount() == 1; });
}

void clear() { cacheOf<CachedTexture>().clear(); }

}  // namespace textures

namespace frames {

SpriteFrame ofFile(const std::string& name) { return SpriteFrame::whole(textures::load(name)); }

bool addSheet(const std::string& name) {
    try {
        // The sheet is read completely before the loop starts, so a faulty one adds nothing. A
        // frame name that is already known passes to this sheet, and removing the earlier sheet
        // then leaves it alone.
        for (const SpriteFrame& frame : readSheet(name)) cacheOf<CachedFrame>()[frame.name] = {frame, name};
        return true;
    } catch (const std::exception& failure) {
        logError("cannot read the sprite sheet {}: {}", name, failure.what());
        return false;
    }
}

void removeSheet(const std::string& name) {
    std::erase_if(cacheOf<CachedFrame>(), [&](const auto& entry) { return entry.second.sheet == name; });
}

// An unknown name gives an empty frame and is not logged.
SpriteFrame find(const std::string& frameName) {
    const auto& cache = cacheOf<CachedFrame>();
    const auto known = cache.find(frameName);
    return known == cache.end() ? SpriteFrame{} : known->second.frame;
}

void clear() { cacheOf<CachedFrame>().clear(); }

}  // namespace frames

namespace animations {

// The pointer survives the adding of other keys, because the map does not move its entries. Adding
// the same key changes the animation behind it, and clearing the cache makes it invalid.
const Animation* find(const std::string& key) {
    const auto& cache = cacheOf<Animation>();
    const auto known = cache.find(key);
    return known == cache.end() ? nullptr : &known->second;
}

void add(const std::string& key, Animation animation) { cacheOf<Animation>()[key] = std::move(animation); }

void clear() { cacheOf<Animation>().clear(); }

}  // namespace animations

}  // namespace engine
