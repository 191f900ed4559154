#include "homework/choice/ChoiceData.h"

#include <stdexcept>

#include "app/PersonalApi.h"
#include "shared/LessonText.h"

namespace zorbi {

std::string lessonPath(const Value& fileName) { return PersonalApi::getGamePath(fileName.asString()); }

std::vector<WordOption> readWordOptions(const ValueMap& question, std::size_t atMost) {
    std::vector<WordOption> words;
    for (const Value& entry : question.at("text").asList()) {
        if (words.size() == atMost) break;
        const std::string text = entry.asString();
        words.push_back({.text = text, .right = text == question.at("right").asString()});
    }
    return words;
}

std::vector<PictureOption> readPictureOptions(const ValueMap& question, SoundKey needed) {
    std::vector<PictureOption> pictures;
    for (const Value& entry : question.at("content").asList()) {
        PictureOption option{.picture = lessonPath(entry.at("image"))};
        option.right = option.picture == lessonPath(question.at("rightimage"));
        if (Sprite::create(option.picture)) {
            option.sound = lessonPath(entry.at("audio"));
        } else if (needed == SoundKey::Always && !entry.asMap().contains("audio")) {
            throw std::invalid_argument("an option has no audio");
        }
        pictures.push_back(std::move(option));
    }
    return pictures;
}

std::vector<std::string> readAudioList(const ValueMap& question) {
    std::vector<std::string> clips;
    if (const Value& names = valueOrNull(question, "audio"); names.isList()) {
        for (const Value& name : names.asList()) clips.push_back(lessonPath(name));
    }
    return clips;
}

std::string readRightAudio(const ValueMap& question) {
    const std::string clip = lessonPath(question.at("rightaudio"));
    return question.at("play").asBool() ? clip : std::string();
}

std::string readOptionalClip(const ValueMap& question, const std::string& key) {
    const Value& name = valueOrNull(question, key);
    return isNone(name.asString()) ? std::string() : lessonPath(name);
}

}  // namespace zorbi
