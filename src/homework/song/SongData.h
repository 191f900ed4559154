#pragma once

#include <string>

#include "homework/song/CaptionSchedule.h"

namespace zorbi {

/// How the song page names itself in an error text.
inline constexpr const char* kSongSource = "songs.cpp";

/// One of the song page's own files.
inline std::string songFile(const std::string& name) { return "gamePublic/game/songs/" + name; }

/// A "Song" item. The paths are ready to load.
struct SongData {
    std::string audio;
    float length = 0;
    CaptionSchedule schedule;
    /// Empty for a plain white screen.
    std::string fullScreenPicture;
    std::string bottomPicture;
};

/// Throws when a required key is missing.
SongData getJsonData(const engine::ValueMap& question);

}  // namespace zorbi
