#include "homework/song/SongData.h"

#include <cmath>

#include "app/PersonalApi.h"
#include "shared/Clips.h"
#include "shared/LessonText.h"

namespace zorbi {

SongData getJsonData(const ValueMap& question) {
    const std::string audio = PersonalApi::getGamePath(question.at("mName").asString());
    const float length = valueOrNull(question, "mTime").asFloat();
    const std::string fullScreen = valueOrNull(question, "foregroundimage").asString();
    const std::string bottom = valueOrNull(question, "backgroundimage").asString();
    return {
        .audio = audio,
        .length = std::isfinite(length) && length > 0 ? length : clipLength(audio),
        .schedule = CaptionSchedule(question.at("mInfo").asList()),
        // Unlike the other pictures, this one is not looked for in the lesson's folder.
        .fullScreenPicture = isNone(fullScreen) ? "" : fullScreen,
        .bottomPicture = isNone(bottom) ? songFile("songs_bg.png") : PersonalApi::getGamePath(bottom),
    };
}

}  // namespace zorbi
