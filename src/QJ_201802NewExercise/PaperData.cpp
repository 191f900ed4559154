/*
 * Turns file names into paths and checks that an entry has its keys. Lesson paths contain the
 * current lesson from AppSession, so they are right only while that lesson is set.
 */
#include "QJ_201802NewExercise/PaperData.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/AppSession.h"
#include "shared/LessonText.h"

namespace zorbi {

namespace paper {

std::string fixedFile(const std::string& name) { return "res/QJ_201802NewExercise/" + name; }

std::string lessonFile(const std::string& name) {
    // Lesson "12" and name "a.mp3" give "res/QJ_201802NewExercise/downLoad12/a.mp3".
    return fixedFile("downLoad" + AppSession::get().getLesson() + "/" + name);
}

std::string listFile() { return lessonFile("MidHomeWorkList.plist"); }

std::string audioFile(const engine::Value& name) { return isNone(name.asString()) ? "" : lessonFile(name.asString()); }

std::string firstAudioFile(const engine::Value& names) {
    return names.asList().empty() ? "" : audioFile(names.asList().front());
}

void requireKeys(const engine::ValueMap& map, std::initializer_list<const char*> keys, const ErrorSite& site,
                 std::string_view shownAs) {
    if (std::all_of(keys.begin(), keys.end(), [&map](const char* key) { return map.contains(key); })) return;
    // Without shownAs the message names the whole group, not just the missing key: a and b appear
    // as "a|b".
    throw SetupError(site, missingKey(shownAs.empty() ? fmt::format("{}", fmt::join(keys, "|")) : shownAs));
}

std::string missingKey(std::string_view key) { return fmt::format("key(\"{}\")not found", key); }

}  // namespace paper

}  // namespace zorbi
