/*
 * Puts together lists of font faces and finds each character in the first face that has it. A name
 * gives the list: its own file if there is one, then the system faces. Fonts are kept by that
 * list, so names that lead to the same faces share one font and its store of glyphs. Each font
 * looks a character up once and answers from its store afterwards.
 */
#include "engine/text/Font.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> systemFontFolders() {
    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
    // HOME may be unset, and a path must not be built from null.
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

// Goes through the folders in order and takes the first file of that name that opens. One that
// FontFace refuses is passed over and the search goes on.
const FontFace* openSystemFace(const char* fileName) {
    for (const fs::path& folder : systemFontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that is missing or cannot be read sets `error`, which ends the search of that
        // folder only.
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().filename() != fileName) continue;
            if (const FontFace* face = FontFace::open(entry->path())) return face;
        }
    }
    logError("the system font {} is not installed", fileName);
    return nullptr;
}

bool asksForBold(const std::string& name) {
    return name.find("Bold") != std::string::npos || name.find("Marker Felt") != std::string::npos;
}

/// Control codes, joiners, direction marks, variation selectors and the byte order mark.
bool takesNoRoom(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

const Font& Font::named(const std::string& name) {
    // The system folders are searched once, on the first call, and a face that is not found stays
    // null for the rest of the run.
    static const FontFace* const regular = openSystemFace("LiberationSans-Regular.ttf");
    static const FontFace* const bold = openSystemFace("LiberationSans-Bold.ttf");
    static const FontFace* const chinese = openSystemFace("wqy-microhei.ttc");
    static const FontFace* const phonetic = openSystemFace("DejaVuSans.ttf");
    // Never destroyed, because labels may outlive any static object.
    static auto& fonts = *new std::map<std::vector<const FontFace*>, Font>;

    const std::string path = name.empty() ? name : files::fullPath(name);
    // The order is the order of preference. A bold name still has the regular face behind it, for
    // characters that the bold one lacks.
    std::vector<const FontFace*> faces = {path.empty() ? nullptr : FontFace::open(path),
                                          asksForBold(name) ? bold : nullptr, regular, chinese, phonetic};
    std::erase(faces, nullptr);
    // An existing entry stays as it is and the new Font is dropped. Map entries do not move, so
    // references given out earlier stay good.
    return fonts.try_emplace(faces, Font(faces)).first->second;
}

Font::Font(std::vector<const FontFace*> faces) : faces_(std::move(faces)) {}

const Glyph& Font::glyph(char32_t character) const {
    const auto known = glyphs_.find(character);
    // Missing characters are stored as well, so the faces are not asked again. The reference
    // outlasts later additions, because an unordered_map does not move its elements when it grows.
    return known != glyphs_.end() ? known->second : glyphs_[character] = lookUp(character);
}

Glyph Font::lookUp(char32_t character) const {
    if (character == U'\t') return lookUp(U' ');
    // Answered before the faces are asked, as a face without such a character would otherwise lead
    // to the missing-glyph sign. This also makes sure that front() below has a face to return.
    if (takesNoRoom(character) || faces_.empty()) return {};
    for (const FontFace* face : faces_) {
        if (const auto found = face->find(character)) return *found;
    }
    return faces_.front()->missingGlyph();
}

}  // namespace engine
