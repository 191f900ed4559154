/*
 * Lays out a column of word boards above a headset, with the row of slots dealt for the number of
 * words read.
 */
#include "homework/choice/QJSC_ListenSelectWord.h"

namespace zorbi {
namespace {

// A third word takes the place at 42, so the headset moves down from 32 to 22.
const SlotTable kSlots = {
    {.options = {{50, 72}, {50, 57}}, .headset = {50, 32}},
    {.options = {{50, 72}, {50, 57}, {50, 42}}, .headset = {50, 22}},
};

}  // namespace

Ref<QJSC_ListenSelectWord> QJSC_ListenSelectWord::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_ListenSelectWord>({"QJSC_ListenSelectWord.cpp", "init"}, "initView() error!", question,
                                             delay);
}

void QJSC_ListenSelectWord::initView(const ValueMap& question) {
    setAudioList(readAudioList(question));
    setRightAudio(readRightAudio(question));
    const auto words = readWordOptions(question);
    const SlotRow row = dealSlots(kSlots, words.size());

    addFittedWords(words, row, BoardWidth::Sentence);
    // The clip step uses the headset without a null check, so it must exist before the question
    // begins.
    addHeadset(row.headset);
    addHintSign({50, 20});
    fitChildren();
}

}  // namespace zorbi
