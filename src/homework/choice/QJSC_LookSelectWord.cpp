#include "homework/choice/QJSC_LookSelectWord.h"

namespace zorbi {
namespace {

constexpr std::size_t kMostWords = 3;

const SlotTable kSlots = {
    {.options = {{50, 45.8}, {50, 30.9}}},
    {.options = {{50, 50}, {50, 36}, {50, 22}}},
};

}  // namespace

Ref<QJSC_LookSelectWord> QJSC_LookSelectWord::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookSelectWord>({"QJSC_LookSelectWord.cpp", "init"}, "initView() error!", question, delay);
}

void QJSC_LookSelectWord::initView(const ValueMap& question) {
    setAudioList(readAudioList(question));
    setRightAudio(readRightAudio(question));
    const auto words = readWordOptions(question, kMostWords);

    const auto questionPicture = addQuestionPicture(lessonPath(question.at("image")));
    setReplayArea(questionPicture, 0);
    addFittedWords(words, dealSlots(kSlots, words.size()), BoardWidth::Sentence);
    addHintSign({50, 18});
    fitChildren();
    fitCurImage(*questionPicture);
}

}  // namespace zorbi
