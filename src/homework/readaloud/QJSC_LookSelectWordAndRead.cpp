/*
 * Shows a picture with word options and turns the right word into the text to read. After a right
 * pick onRightAnswer waits for the word's clip, if there is one; a revealed answer goes on without
 * it. Both end in beginReadWord, which glides the board to the place of the text, and
 * initReadSentenceView then starts the reading with the same picture sprite.
 */
#include "homework/readaloud/QJSC_LookSelectWordAndRead.h"

#include <stdexcept>

#include "homework/readaloud/ReadText.h"
#include "interface/QJInterface.h"

namespace zorbi {
namespace {

constexpr float kGlideTime = 0.2F;

const SlotTable kSlots = {{.options = {{50, 45.8}, {50, 33.9}}}};

OptionBoard wordBoard(const WordOption& word) {
    return plainWordBoard(word, boardForLength(utf8::length(word.text)), Align::Left);
}

}  // namespace

Ref<QJSC_LookSelectWordAndRead> QJSC_LookSelectWordAndRead::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookSelectWordAndRead>({"QJSC_LookSelectWordAndRead.cpp", "init"}, "initView() error!",
                                                  question, delay);
}

void QJSC_LookSelectWordAndRead::initView(const ValueMap& question) {
    setInstence(this);
    // Only the presence of the key counts here; its value is not read.
    if (!question.contains("isWord")) throw std::invalid_argument("isWord is missing");
    setAudioList(readAudioList(question));
    rightWordAudio_ = readRightAudio(question);
    readImage_ = readOptionalFile(question, "readimage");
    const auto words = readWordOptions(question);

    picture_ = addQuestionPicture(lessonPath(question.at("image")));
    setReplayArea(picture_, 0);
    addOptions(words, dealSlots(kSlots, words.size()), wordBoard);
    readReading(question);
    addHintSign({50, 18});
    fitChildren();
    fitCurImage(*picture_);
}

void QJSC_LookSelectWordAndRead::onRightAnswer(const OptionBoard& option) {
    const float wait = rightWordAudio_.empty() ? 0 : playClip(rightWordAudio_, Channel::Effect);
    // The board is captured by itself because `option` is a reference that need not outlast the
    // wait.
    after(wait, [this, board = option.board] { beginReadWord(*board); });
}

void QJSC_LookSelectWordAndRead::afterReveal() {
    // From here on takesReadingTaps() is false until hasBeenOffered() turns true.
    revealed_ = true;
    beginReadWord(*rightOption()->board);
}

void QJSC_LookSelectWordAndRead::beginReadWord(Node& board) {
    leaveChoice(board, act::moveTo(kGlideTime, percent(kReadTextPlace)));
}

void QJSC_LookSelectWordAndRead::initReadSentenceView() {
    QJInterface::SBC_isOpenMicrophone();
    becomeLive();
    // One that cannot be loaded leaves the first picture.
    if (!readImage_.empty()) picture_->setPicture(readImage_);
    beginReading(*picture_, 0);
}

}  // namespace zorbi
