/*
 * Shows a picture, a sentence and the words for its gap, with no question clips and no replay
 * area. The one sound set up here is the one that follows a right answer.
 */
#include "homework/choice/QJSC_LookPicWordFill.h"

#include "homework/choice/GapSentence.h"

namespace zorbi {

Ref<QJSC_LookPicWordFill> QJSC_LookPicWordFill::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookPicWordFill>({"QJSC_LookPicWordFill.cpp", "init"}, "initView() error!", question, delay);
}

void QJSC_LookPicWordFill::initView(const ValueMap& question) {
    setRightAudio(readRightAudio(question));
    const auto words = readWordOptions(question);

    questionPicture_ = addQuestionPicture(lessonPath(question.at("image")));
    add(sentenceLabel(question.at("showtext").asString()), {.at = percent(50, 50), .z = 2});
    addFittedWords(words, dealSlots(gapFillSlots(), words.size()), BoardWidth::Word);
    addHintSign({50, 18});
    fitChildren();
    fitCurImage(*questionPicture_);
}

// A wrong board is left unchanged here. No length is returned, so no sound delays the judgement.
std::optional<float> QJSC_LookPicWordFill::onPick(const OptionBoard& option) {
    if (option.right) option.board->setOpacity(0);  // Its highlight and its word stay.
    return std::nullopt;
}

}  // namespace zorbi
