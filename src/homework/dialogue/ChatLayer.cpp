#include "homework/dialogue/ChatLayer.h"

#include <utility>

#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "shared/Clips.h"

namespace zorbi {
namespace {

constexpr float kMicrophoneY = 16.9F;
constexpr float kFirstCardY = 50;
constexpr float kCardEdgeGap = 25;
constexpr int kCardZ = 2;
constexpr Vec2 kCardRise{0, 260};
constexpr float kRiseTime = 0.8F;

/// After the intro clips, after a line's model and before the microphone.
constexpr float kBreath = 0.1F;
constexpr float kIdlePause = 6;

}  // namespace

void ChatLayer::onEnter() {
    addStarSlots();
    QJInterface::SBC_isOpenMicrophone();
    firstIntroLength_ = playBeginAudio();
}

float ChatLayer::startOffset() const { return firstIntroLength_ + kBreath; }

float ChatLayer::furnishPart(Layer& /*page*/) {
    cards_.clear();
    return kMicrophoneY;
}

void ChatLayer::beginPart() {
    after(playBeginAudio() + kBreath, [this] { BeginSpeak(); });
}

float ChatLayer::playBeginAudio() {
    std::vector<std::string> paths;
    for (const std::string& clip : part().introClips) paths.push_back(PersonalApi::getGamePath(clip));
    run(playClips(paths));
    return totalClipLength(paths);
}

void ChatLayer::BeginSpeak() {
    if (!cards_.empty()) currentCard().resetAudioBoard();
    const bool full = cards_.size() > 1;
    if (full) {
        for (const Ref<SpeakerCard>& card : cards_) card->run(act::moveBy(kRiseTime, kCardRise));
    }
    after(kRiseTime, [this, full] {
        if (full) {
            cards_.front()->removeFromParent();
            cards_.pop_front();
        }
        resetLine();
        openLine(*cards_.emplace_back(getHeadSprite()));
    });
}

Ref<SpeakerCard> ChatLayer::getHeadSprite() {
    auto card = currentPage().add(make<SpeakerCard>(cardContent(), style_.bubbles),
                                  {.scale = fitFactor(), .z = kCardZ, .name = std::to_string(lineIndex() + 1)});
    const float inset = kCardEdgeGap + card->scaledSize().width / 2;
    card->setPosition({card->isChilds() ? visibleSize().width - inset : inset,
                       percent(50, lineIndex() == 0 ? kFirstCardY : style_.laterCardY).y});
    return card;
}

void ChatLayer::openLine(SpeakerCard& card) {
    if (!card.isChilds()) {
        measureModel();
        return speakThen([this] { leaveLine(Outcome::Heard); });
    }
    if (style_.scorerFirst) prepareScorer();
    measureModel();
    if (!style_.scorerFirst) prepareScorer();
    if (style_.repeatsAfterModel) return speakThen([this] { showRecodBtn(); });
    after(kBreath, [this] { showRecodBtn(); });
}

void ChatLayer::speakThen(std::function<void()> next) {
    playModel();
    currentCard().sonudAciton();
    const auto fallSilent = [this] {
        currentCard().restIcon();
        fadeHaloOut();
    };
    run(act::sequence(act::delay(modelLength()), fallSilent, act::delay(kBreath), std::move(next)));
}

void ChatLayer::showRecodBtn() {
    replaying_ = false;
    DialogueLayer::showRecodBtn();
    if (!style_.repeatsAfterModel) return;
    microphone().run(act::forever(act::sequence(act::delay(modelLength() + kIdlePause), [this] { replayCurAudio(); })));
}

void ChatLayer::replayCurAudio() {
    replaying_ = true;
    playModel();
    currentCard().sonudAciton();
    halo().after(modelLength(), [this] {
        replaying_ = false;
        currentCard().restIcon();
        fadeHaloOut();
    });
}

void ChatLayer::onTouch(Vec2 point) {
    if (isWaitingForChild() && !replaying_ && currentCard().isBubbleAt(point)) {
        microphone().stopActions();
        replayCurAudio();
    } else if (tapMicrophone(point) && style_.hush == Hush::AtTheTap) {
        hush();
    }
}

void ChatLayer::beginRecord() {
    if (style_.hush == Hush::AsTheRecorderStarts) hush();
    DialogueLayer::beginRecord();
}

void ChatLayer::hush() {
    audio::stopAll();
    currentCard().restIcon();
}

void ChatLayer::settleLine(Outcome outcome) {
    // A line that was given up stays yellow until the next one begins.
    if (outcome == Outcome::Passed) currentCard().resetAudioBoard();
    currentCard().reveal();
}

}  // namespace zorbi
