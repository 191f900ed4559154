/*
 * Sets up a picture with a blank to fill, answered either with words from the entry or with a tick
 * and a cross. getInfo() settles which kind it is and draws the two options, and initSpr() turns
 * that stored draw into buttons and marks the right one. tickOrCross_ links the two steps, since
 * it decides how an option string becomes a button.
 */
#include "QJ_201802NewExercise/QJ_1802LHImgWordBlank.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "shared/FileNames.h"

namespace zorbi {

namespace {
constexpr const char* kFile = "QJ_1802LHImgWordBlank.cpp";
}

Ref<QJ_1802LHImgWordBlank> QJ_1802LHImgWordBlank::create() {
    return createPage<QJ_1802LHImgWordBlank>({kFile, "init"});
}

TestItem::Common QJ_1802LHImgWordBlank::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys,
                       {"isExample", "image", "showtext", "rightOptions", "text", "right", "audio", "exampleAudio",
                        "rightaudio", "retry", "play"},
                       {kFile, "getInfo"}, "image|...");
    imagePath_ = paper::lessonFile(keys.at("image").asString());
    retry_ = keys.at("retry").asBool();
    setRightAudio(keys.at("rightaudio"), keys.at("play").asBool());

    // 0 takes the words from the entry; 1 makes the tick the right answer and -1 the cross.
    const int rightOptions = keys.at("rightOptions").asInt();
    tickOrCross_ = rightOptions != 0;
    if (tickOrCross_) {
        std::string right;
        if (rightOptions == 1) right = res::kTick;
        if (rightOptions == -1) right = res::kCross;
        blank_ = drawBlank(keys.at("showtext"), {res::kTick, res::kCross}, right);
    } else {
        blank_ = drawBlank(keys.at("showtext"), keys.at("text").asList(), keys.at("right").asString());
    }
    return {keys.at("isExample").asBool(), paper::firstAudioFile(keys.at("audio")),
            paper::audioFile(keys.at("exampleAudio"))};
}

void QJ_1802LHImgWordBlank::initSpr() {
    frame().replayItem->setVisible(retry_ && !audioPath().empty() && !isExample());
    addPicture(imagePath_, {kFile, "initSpr"});
    // Made in a statement of its own, so the upper button is built before the lower one; the
    // arguments of a single call have no fixed order.
    const auto upper = button(blank_.upper);
    addBlank(blank_.showText, upper, button(blank_.lower));
    options().findRightItem(blank_.right, {kFile, "findRightItem"});
}

Ref<OptionButton> QJ_1802LHImgWordBlank::button(const std::string& option) const {
    return tickOrCross_ ? OptionButton::withPicture(option, {kFile, "initSpr"}) : OptionButton::withText(option);
}

}  // namespace zorbi
