/*
 * Turns a question's value map into plain lists of options in the order of the data. An option is
 * right when it equals the answer that the question names, so equal entries are all right and an
 * answer that matches nothing leaves every option wrong.
 */
#include "homework/choice/ChoiceData.h"

#include "shared/Screen.h"

#include <stdexcept>

namespace zorbi {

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
        // The trial load decides about the sound. A picture that loads needs its "audio" key; one
        // that does not keeps an empty sound, and the key is then only checked for.
        if (Sprite::create(option.picture)) {
            option.sound = lessonPath(entry.at("audio"));
        } else if (needed == SoundKey::Always && !entry.asMap().contains("audio")) {
            throw std::invalid_argument("an option has no audio");
        }
        pictures.push_back(std::move(option));
    }
    return pictures;
}

std::string readRightAudio(const ValueMap& question) {
    const std::string clip = lessonPath(question.at("rightaudio"));
    // Both keys have been looked up by now, so a missing one throws even when nothing is to be
    // played.
    return question.at("play").asBool() ? clip : std::string();
}

}  // namespace zorbi
