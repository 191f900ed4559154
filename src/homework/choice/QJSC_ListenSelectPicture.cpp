/*
 * Places the pictures by their number, with a headset and an optional line of text. The "play"
 * flag decides whether a tapped picture speaks, and that sound delays the judgement.
 */
#include "homework/choice/QJSC_ListenSelectPicture.h"

namespace zorbi {
namespace {

constexpr float kHintSignDrop = 140;

}  // namespace

Ref<QJSC_ListenSelectPicture> QJSC_ListenSelectPicture::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_ListenSelectPicture>({"QJSC_ListenSelectPicture.cpp", "init"}, "initView() error!", question,
                                                delay);
}

void QJSC_ListenSelectPicture::initView(const ValueMap& question) {
    playFlag_ = question.at("play").asBool();
    setAudioList(readAudioList(question));
    const auto pictures = readPictureOptions(question, SoundKey::WithAPicture);
    const SlotRow row = dealSlots(listeningPictureSlots(), pictures.size());

    if (question.at("showword").asBool()) addTextLine(question.at("showtext").asString(), row.text, Align::Centre);
    addOptions(pictures, row, pictureBoard);
    // The clips have been set above, as the headset's visibility depends on them.
    addHeadset(row.headset);
    addHintSign(row.headset, kHintSignDrop);
    fitChildren();
}

void QJSC_ListenSelectPicture::silence() {
    // With nothing to ask again, a wrong picture may finish what it says.
    if (hasQuestionAudio()) ChoiceLayer::silence();
}

std::optional<float> QJSC_ListenSelectPicture::onPick(const OptionBoard& option) {
    // With the flag off nothing is returned, so a right picture is judged after 0 seconds and a
    // wrong one after its shake. With it on, a wrong picture speaks too.
    return playFlag_ ? playOptionSound(option, Channel::Music) : std::nullopt;
}

}  // namespace zorbi
