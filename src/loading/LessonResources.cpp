/*
 * Reads a lesson's question list and works out which sounds and pictures the homework run will
 * need. Paths come from the lesson's own lists; after them come the shared pictures, chosen by the
 * question styles that occur in the lesson. The loading screen preloads the sounds and uses the
 * number of pictures as its number of steps.
 */
#include "loading/LessonResources.h"

#include <algorithm>
#include <set>

#include "app/PersonalApi.h"

namespace zorbi {
namespace {

struct PictureGroup {
    /// Needed when the list holds one of these styles; always when there is none.
    std::vector<std::string> styles;
    std::string folder;
    std::vector<std::string> names;
};

// Built once, on the first call, and shared afterwards. A style may stand in several groups and
// then brings in all of them: RoleRepeat needs the six role boards and also p_board.
const std::vector<PictureGroup>& pictureGroups() {
    const char* const image = "gamePublic/image/";
    static const std::vector<PictureGroup> groups = {
        {{},
         image,
         {"close", "clarity", "progressGrap", "ProgressRed", "topBoard", "star_jar", "nextGrap", "nextYellow",
          "circleClick", "circleLight", "circleboard", "circleyellow"}},
        {{"SpellSentence"}, image, {"spellboard", "spellboardline"}},
        {{"SpellWord"}, image, {"spellwordboard1", "spellwordboardline1"}},
        {{"DuologueAndRead", "PicDuologue", "PicWordDuologue", "RoleRepeat", "RoleSelfRead", "RoleMakeSentence",
          "PicSpeak", "PicWordSpeak"},
         image,
         {"roleboard_w_double", "roleboard_w_single", "roleboard_w_small", "roleboard_y_double", "roleboard_y_single",
          "roleboard_y_small"}},
        {{"LookWordFill"}, image, {"sectionboard"}},
        {{"RoleRepeat"}, image, {"p_board"}},
        {{"ListenSelectWord", "LookWordSelectWord", "LookListenSelectWordAndRead", "LookListenSelectWord"},
         image,
         {"selectwordboard", "selectwordboardyellow", "sentenceboard", "sentenceboardyellow"}},
        {{"ListenSelectPicture", "ListenSelectPicAndRead", "LookWordSelectPicture", "ListenLookActionSelect"},
         image,
         {"selectBoard", "selectYellow"}},
        {{"Song"}, image, {"nextYellow1"}},
        {{"Song"},
         "gamePublic/game/songs/",
         {"songs_bg", "songs_redBall", "songs_greenBall", "songs_orangeBall", "songs_whiteBall", "templet",
          "tryAgain"}},
        {{"Video"}, image, {"video_board", "video_play", "video_pause"}},
        {{},
         "gamePublic/image/light/",
         {"headset_eye_l1", "headset_eye_l2", "headset_l1", "headset_l2", "headset_l3", "headset_l4", "i13_paizi_0001",
          "i13_paizi_0002", "i13_paizi_0003", "i13_paizi_0004", "i13_paizi_0005", "i13_paizi_0006", "lighteye1",
          "lighteye2", "sr_sound", "sr_sound1", "sr_sound2", "sr_sound3"}},
        {{},
         "gamePublic/image/micphone/",
         {"microphone_eye1", "microphone_eye2", "microphone_mouth1", "microphone_mouth2"}},
        {{}, "gamePublic/image/star/", {"star1", "star2", "star3", "star4", "starlight", "wing1", "wing2"}},
        {{}, "res/Account/", {"Account", "star", "stars", "qjnumber"}},
    };
    return groups;
}

// Replaces each name by its path in place, so order and duplicates stay as the list has them.
std::vector<std::string> lessonPaths(const Value& names) {
    std::vector<std::string> paths = asStrings(names);
    std::ranges::transform(paths, paths.begin(), PersonalApi::getGamePath);
    return paths;
}

}  // namespace

LessonResources LessonResources::of(const ValueMap& questionList) {
    LessonResources resources{lessonPaths(questionList.at("audioname")), lessonPaths(questionList.at("picname"))};

    // A set, because many questions may share a style, and each group must be added once at most.
    std::set<std::string> styles;
    for (const Value& item : questionList.at("data").asList()) styles.insert(item.at("style").asString());
    const auto occurs = [&styles](const std::string& style) { return styles.contains(style); };

    for (const PictureGroup& group : pictureGroups()) {
        // The groups without styles always pass and hold 12 + 18 + 4 + 7 + 4 = 45 pictures, so the
        // list is never empty and the loading screen can divide by its size. A lesson with only
        // Song questions adds 1 + 7 and gets 53, besides its own pictures. A style that no group
        // names adds nothing.
        if (!group.styles.empty() && std::ranges::none_of(group.styles, occurs)) continue;
        for (const std::string& name : group.names) resources.spriteNames.push_back(group.folder + name + ".png");
    }
    return resources;
}

}  // namespace zorbi
