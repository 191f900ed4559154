/*
 * Shows a word with two or four pictures and takes the picture whose path equals the right one as
 * the answer. getInfo() arranges the image paths by slot and takes the sound of the right picture
 * from its own content entry. initSpr() turns the paths into options, finds the right one and
 * places the text below them.
 */
#include "QJ_201802NewExercise/QJ_1802LHWordImg.h"

#include <algorithm>

#include "QJ_201802NewExercise/Arrangements.h"
#include "QJ_201802NewExercise/FramedPicture.h"
#include "QJ_201802NewExercise/PaperData.h"
#include "app/PersonalApi.h"

namespace zorbi {

namespace {
constexpr const char* kFile = "QJ_1802LHWordImg.cpp";
}

Ref<QJ_1802LHWordImg> QJ_1802LHWordImg::create() { return createPage<QJ_1802LHWordImg>({kFile, "init"}); }

TestItem::Common QJ_1802LHWordImg::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys, {"isExample", "content", "rightimage", "showtext", "audio", "exampleAudio", "play"},
                       {kFile, "getInfo"}, "isExample|...");
    const ValueList& content = keys.at("content").asList();
    // The arrangement gives indexes into content, in the order of the slots.
    for (const std::size_t entry : paper::arrangePictures(content.size(), randomFraction())) {
        paper::requireKeys(content[entry].asMap(), {"image"}, {kFile, "getInfo"});
        imgPaths_.push_back(paper::lessonFile(content[entry].at("image").asString()));
    }
    showText_ = PersonalApi::labelComposing(keys.at("showtext").asString());

    const std::string rightImage = keys.at("rightimage").asString();
    rightImgPath_ = paper::lessonFile(rightImage);
    const auto right = std::find_if(content.begin(), content.end(),
                                    [&](const Value& entry) { return entry.at("image").asString() == rightImage; });
    // If no entry has the right image, no right sound is set here, and the search in initSpr()
    // looks for a path that no slot has.
    if (right != content.end()) {
        paper::requireKeys(right->asMap(), {"audio"}, {kFile, "getInfo"});
        setRightAudio(right->at("audio"), keys.at("play").asBool());
    }
    return {keys.at("isExample").asBool(), paper::firstAudioFile(keys.at("audio")),
            paper::audioFile(keys.at("exampleAudio"))};
}

void QJ_1802LHWordImg::initSpr() {
    // With any other count than 2 or 4, no slot has a picture.
    if (imgPaths_.empty()) throw SetupError({kFile, "initSpr"}, " not found");
    frame().replayItem->setVisible(!audioPath().empty() && !isExample());

    Layer& column = *frame().fitLayer;
    for (std::size_t slot = 0; slot < imgPaths_.size(); ++slot) {
        options().add(column.add(FramedPicture::inSlot(slot, imgPaths_[slot], {kFile, "initSpr"})));
    }
    options().findRightItem(rightImgPath_, {kFile, "findRightItem"});

    Vec2 textPlace = paper::fitPoint(0.5F, 0.234F);
    if (imgPaths_.size() == 2) {
        // Three quarters of the way up from the bar to the pictures: with the bar's top at 100 and
        // their lower edge at 500, the text stands at 400. right() is used here, so
        // findRightItem() must have run.
        const float picturesBottom = options().right()->y() - FramedPicture::kSlotHeight / 2 * fitFactor();
        textPlace.y = paper::kBarHeight + (picturesBottom - paper::kBarHeight) * 3 / 4;
    }
    column.add(paper::sentenceLabel(showText_, 0.8F * column.width()), {.at = textPlace});
}

void QJ_1802LHWordImg::exampleFunc() {
    ChoiceItem::exampleFunc();
    logDebug("----{:f}----aa----{:f}---", frame().hand->x(), frame().hand->y());
}

}  // namespace zorbi
