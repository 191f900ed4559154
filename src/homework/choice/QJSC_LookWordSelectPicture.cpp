#include "homework/choice/QJSC_LookWordSelectPicture.h"

#include "homework/choice/GapSentence.h"

namespace zorbi {
namespace {

constexpr float kTextHeightLimit = 200;
constexpr float kHintSignDrop = 240;
/// Two pictures leave room for the text to stand higher.
constexpr Vec2 kTextUnderTwo{50, 45};

}  // namespace

Ref<QJSC_LookWordSelectPicture> QJSC_LookWordSelectPicture::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookWordSelectPicture>({"QJSC_LookWordSelectPicture.cpp", "init"}, "initView() error!",
                                                  question, delay);
}

void QJSC_LookWordSelectPicture::initView(const ValueMap& question) {
    playFlag_ = question.at("play").asBool();
    labelAudio_ = readOptionalFile(question, "labelaudio");
    const auto pictures = readPictureOptions(question, SoundKey::Always);
    const SlotRow row = dealSlots(listeningPictureSlots(), pictures.size());

    questionLabel_ = add(sentenceLabel(question.at("showtext").asString(), kTextHeightLimit),
                         {.at = percent(pictures.size() == 2 ? kTextUnderTwo : row.text), .z = 444});
    addOptions(pictures, row, pictureBoard);
    addHintSign(row.headset, kHintSignDrop);
    fitChildren();
}

bool QJSC_LookWordSelectPicture::tapPrompt(Vec2 point) {
    if (labelAudio_.empty() || !questionLabel_->boundingBox().contains(point)) return false;
    audio::stopEffects();
    audio::playEffect(labelAudio_);
    return true;
}

std::optional<float> QJSC_LookWordSelectPicture::onPick(const OptionBoard& option) {
    return playFlag_ ? playOptionSound(option, Channel::Effect) : std::nullopt;
}

}  // namespace zorbi
