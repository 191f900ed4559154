/*
 * Puts up picture options with a headset and perhaps a line of text, then clears them for a
 * reading that has a picture of its own. A right pick and a revealed answer both go through
 * beginReadSentence, which sends the board off. initReadSentenceView then hangs the reading
 * picture and starts the reading, or lets the child move on if there is no such picture.
 * ChooseThenRead supplies the steps around these.
 */
#include "homework/readaloud/QJSC_ListenSelectPictureAndRecord.h"

#include "homework/QuestionPicture.h"
#include "homework/readaloud/ReadText.h"
#include "interface/QJInterface.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

constexpr float kHintSignDrop = 140;
constexpr float kRiseTime = 0.3F;
constexpr float kTextFadeTime = 0.1F;
constexpr float kPictureFadeTime = 0.2F;
constexpr float kModelDelay = 0.5F;

}  // namespace

Ref<QJSC_ListenSelectPictureAndRecord> QJSC_ListenSelectPictureAndRecord::createLayer(const ValueMap& question,
                                                                                      float delay) {
    return createPage<QJSC_ListenSelectPictureAndRecord>({"QJSC_ListenSelectPictureAndRecord.cpp", "init"},
                                                         "initSelectView() error!", question, delay);
}

void QJSC_ListenSelectPictureAndRecord::initSelectView(const ValueMap& question) {
    setInstence(this);
    playFlag_ = question.at("play").asBool();
    readImage_ = lessonPath(question.at("readimage"));
    setAudioList(readAudioList(question));
    const auto pictures = readPictureOptions(question, SoundKey::WithAPicture);
    const SlotRow row = dealSlots(listeningPictureSlots(), pictures.size());

    const std::string text = question.at("showtext").asString();
    // textLine_ stays null without the flag or a real text, so beginReadSentence has to check it.
    if (question.at("showword").asBool() && !isNone(text)) textLine_ = addTextLine(text, row.text, Align::Left);
    addOptions(pictures, row, pictureBoard);
    readReading(question);
    addHeadset(row.headset);
    addHintSign(row.headset, kHintSignDrop);
    fitChildren();
}

float QJSC_ListenSelectPictureAndRecord::playQuestionClip(const std::string& path) {
    logDebug("aaa1");
    const float length = ChooseThenRead::playQuestionClip(path);
    logDebug("aaa2");
    return length;
}

// No value and 0 are different answers: no value when `play` is off, 0 when it is on but this
// option has no sound to play. The music is stopped in both cases.
std::optional<float> QJSC_ListenSelectPictureAndRecord::onPick(const OptionBoard& option) {
    audio::stopMusic();
    if (!playFlag_) return std::nullopt;
    return playOptionSound(option, Channel::Effect).value_or(0);
}

void QJSC_ListenSelectPictureAndRecord::beginReadSentence(Node& board) {
    // The rise and the fade share the same 0.3, so the board vanishes just as it arrives; the text
    // line is gone sooner, after 0.1.
    leaveChoice(board, act::together(act::moveTo(kRiseTime, percent(kQuestionPicturePlace)), act::fadeOut(kRiseTime)));
    if (textLine_) textLine_->run(act::fadeOut(kTextFadeTime));
    headset()->removeFromParent();
}

void QJSC_ListenSelectPictureAndRecord::initReadSentenceView() {
    QJInterface::SBC_isOpenMicrophone();
    becomeLive();
    const Ref<Sprite> picture = Sprite::create(readImage_);
    // A lesson leaves the reading out by naming no picture for it.
    if (!picture) return canNextQuestion(true);

    hangPicture(*this, picture, 1)->setOpacity(0);
    picture->run(act::fadeIn(kPictureFadeTime));
    beginReading(*picture, kModelDelay);
}

}  // namespace zorbi
