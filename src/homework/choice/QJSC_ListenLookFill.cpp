/*
 * Sets up a picture, a sentence and either word boards or a tick and a cross, all from one
 * question map. The mark mode is read first, because it decides where the answers come from and
 * which builder makes their boards. Everything after the set-up is left to the shared flow, which
 * judges in the tap itself.
 */
#include "homework/choice/QJSC_ListenLookFill.h"

#include "app/PersonalApi.h"
#include "homework/choice/GapSentence.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

/// The values of "rightOptions". Any other also gives the marks, and leaves the answer to "right".
constexpr int kWords = 0;
constexpr int kTickIsRight = 1;
constexpr int kCrossIsRight = -1;

// Gives the tick first and then the cross. Mode 1 or -1 overrules "right", which must be present
// all the same. In another mode "right" has to equal one of the two file names, or neither mark is
// right.
std::vector<WordOption> readMarks(const ValueMap& question, int markMode) {
    std::string right = question.at("right").asString();
    if (markMode == kTickIsRight) right = res::kTick;
    if (markMode == kCrossIsRight) right = res::kCross;
    return {{.text = res::kTick, .right = right == res::kTick}, {.text = res::kCross, .right = right == res::kCross}};
}

}  // namespace

Ref<QJSC_ListenLookFill> QJSC_ListenLookFill::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_ListenLookFill>({"QJSC_ListenLookFill.cpp", "init"}, "initView() error!", question, delay);
}

void QJSC_ListenLookFill::initView(const ValueMap& question) {
    setAudioList(readAudioList(question));
    setRightAudio(readRightAudio(question));
    const int markMode = valueOrNull(question, "rightOptions").asInt();
    const auto answers = markMode == kWords ? readWordOptions(question) : readMarks(question, markMode);
    // Composed here and again by the label.
    const std::string sentence = PersonalApi::labelComposing(question.at("showtext").asString());

    const auto questionPicture = addQuestionPicture(lessonPath(question.at("image")));
    // With a delay of 0 the new pass starts within the tap.
    setReplayArea(questionPicture, 0);
    add(sentenceLabel(sentence), {.at = percent(50, 48.5), .z = 2});
    const SlotRow row = dealSlots(gapFillSlots(), answers.size());
    if (markMode == kWords) {
        addFittedWords(answers, row, BoardWidth::Word);
    } else {
        // A mark's text is an image file, so it must not go through the word boards.
        addOptions(answers, row, markBoard);
    }
    addHintSign({50, 18});
    fitChildren();
    fitCurImage(*questionPicture);
}

}  // namespace zorbi
