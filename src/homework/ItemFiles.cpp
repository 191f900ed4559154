/*
 * Reads file names out of a lesson item and turns them into paths through lessonPath.
 */
#include "homework/ItemFiles.h"

#include "app/PersonalApi.h"
#include "shared/LessonText.h"

namespace zorbi {

std::string lessonPath(const Value& fileName) { return PersonalApi::getGamePath(fileName.asString()); }

std::string readOptionalFile(const ValueMap& question, const std::string& key) {
    const Value& name = valueOrNull(question, key);
    // The bare name is tested, before the folder is put in front of it.
    return isNone(name.asString()) ? std::string() : lessonPath(name);
}

std::vector<std::string> readAudioList(const ValueMap& question) {
    std::vector<std::string> clips;
    // A value that is no list leaves the result empty.
    if (const Value& names = valueOrNull(question, "audio"); names.isList()) {
        for (const Value& name : names.asList()) clips.push_back(lessonPath(name));
    }
    return clips;
}

}  // namespace zorbi
