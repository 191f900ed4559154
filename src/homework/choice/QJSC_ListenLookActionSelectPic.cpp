/*
 * Stacks two scenes above a pair of pictures and shows only the first. The right tap swaps the
 * scenes and plays the picture's sound, whose length holds back the judgement in the shared flow.
 */
#include "homework/choice/QJSC_ListenLookActionSelectPic.h"

#include <stdexcept>

namespace zorbi {
namespace {

const SlotTable kSlots = {{.options = {{25.9, 32.3}, {74.1, 32.3}}}};

}  // namespace

Ref<QJSC_ListenLookActionSelectPic> QJSC_ListenLookActionSelectPic::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_ListenLookActionSelectPic>({"QJSC_ListenLookActionSelectPic.cpp", "init"},
                                                      "initView() error!", question, delay);
}

void QJSC_ListenLookActionSelectPic::initView(const ValueMap& question) {
    if (!question.contains("audio")) throw std::invalid_argument("no question audio");  // It may be empty, though.
    setAudioList(readAudioList(question));
    const auto pictures = readPictureOptions(question, SoundKey::Always);
    const ValueList& scenes = question.at("images").asList();

    questionPicture_ = addQuestionPicture(lessonPath(scenes.at(0)));
    // The replay area is the first scene alone. Once the right answer hides it, a tap there no
    // longer replays.
    setReplayArea(questionPicture_, kReplayDelay);
    answerPicture_ = addQuestionPicture(lessonPath(scenes.at(1)), 2);
    answerPicture_->setVisible(false);
    addOptions(pictures, dealSlots(kSlots, pictures.size()), pictureBoard);
    addHintSign({50, 32.3});
    fitChildren();
    fitCurImage(*questionPicture_);
    fitCurImage(*answerPicture_);
}

std::optional<float> QJSC_ListenLookActionSelectPic::onPick(const OptionBoard& option) {
    // A wrong picture stays silent, so its judgement waits for the shake instead.
    if (!option.right) return std::nullopt;
    questionPicture_->setVisible(false);
    answerPicture_->setVisible(true);
    // Without a sound this returns nothing, and the right answer is judged after a wait of 0.
    return playOptionSound(option, Channel::Music);
}

}  // namespace zorbi
