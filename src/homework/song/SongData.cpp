/*
 * Reads a song question into `SongData`, replacing an unusable length or a missing bottom picture
 * with a default, so that the page can use the result without checking it again.
 */
#include "homework/song/SongData.h"

#include <cmath>

#include "homework/ItemFiles.h"
#include "shared/Clips.h"
#include "shared/LessonText.h"

namespace zorbi {

SongData getJsonData(const ValueMap& question) {
    const std::string audio = lessonPath(question.at("mName"));
    const float length = valueOrNull(question, "mTime").asFloat();
    const std::string fullScreen = valueOrNull(question, "foregroundimage").asString();
    const std::string bottom = readOptionalFile(question, "backgroundimage");
    return {
        .audio = audio,
        .length = std::isfinite(length) && length > 0 ? length : clipLength(audio),
        .schedule = CaptionSchedule(question.at("mInfo").asList()),
        // Unlike the other pictures, this one is not looked for in the lesson's folder.
        .fullScreenPicture = isNone(fullScreen) ? "" : fullScreen,
        .bottomPicture = bottom.empty() ? songFile("songs_bg.png") : bottom,
    };
}

}  // namespace zorbi
