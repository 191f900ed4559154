#include "homework/pages/QJSC_ListeningLayer.h"

#include <utility>

#include "app/PersonalApi.h"
#include "homework/Halo.h"
#include "homework/HeadSlots.h"
#include "homework/NamedHead.h"
#include "homework/QuestionPicture.h"
#include "shared/Clips.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr float kStartOffset = 0.2F;
constexpr float kLightFadeTime = 0.2F;
constexpr float kLinePause = 0.4F;
constexpr float kPartPause = 0.3F;
constexpr float kSlideLead = 0.1F;
constexpr float kSlideTime = 0.6F;
constexpr float kPauseAfterSlide = 0.6F;

}  // namespace

Ref<QJSC_ListeningLayer> QJSC_ListeningLayer::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_ListeningLayer>({"QJSC_ListeningLayer.cpp", "init"}, "init() error!", question, delay);
}

float QJSC_ListeningLayer::startOffset() const { return kStartOffset; }

void QJSC_ListeningLayer::initView(const ValueMap& question) {
    parts_ = readDialogue(question, {.head = true, .headtag = true});
    light_ = add(Sprite::orEmpty(res::kHalo), {.z = 1, .name = "speakingLight", .visible = false});
    initHead(0);
}

void QJSC_ListeningLayer::initHead(std::size_t part) {
    part_ = part;
    line_ = 0;
    const DialoguePart& data = parts_.at(part);

    sheet_ = add(Layer::create(), {.z = 2, .name = part % 2 == 0 ? "Layer1" : "Layer2"});
    picture_ = sheet_->add(Sprite::orEmpty(PersonalApi::getGamePath(data.picture)),
                           {.at = percent(kQuestionPicturePlace), .scale = 2, .z = 1, .name = "picture"});
    headPlaces_ = headSlots(data.speakers.size());
    for (std::size_t i = 0; i < headPlaces_.size(); ++i) addNamedHead(*sheet_, data.speakers[i], headPlaces_[i]);
    fitChildren(*sheet_);
    fitCurImage(*picture_);
}

void QJSC_ListeningLayer::BeginSpeak() {
    const DialogueLine& line = parts_[part_].lines[line_];
    if (line.speaker >= 1 && std::cmp_less_equal(line.speaker, headPlaces_.size())) {
        light_->setPosition(headPlaces_[static_cast<std::size_t>(line.speaker - 1)]);
        pulseHalo(*light_);
    }
    after(playClip(PersonalApi::getGamePath(line.audio), Channel::Music), [this] { nextSpeaker(); });
}

void QJSC_ListeningLayer::nextSpeaker() {
    light_->stopActions();
    light_->run(act::sequence(act::fadeOut(kLightFadeTime), act::hide()));

    if (++line_ < parts_[part_].lines.size()) {
        after(kLinePause, [this] { BeginSpeak(); });
    } else if (part_ + 1 < parts_.size()) {
        after(kPartPause, [this] { nextPart(); });
    } else {
        after(kPartPause, [this] { endDialogue(); });
    }
}

void QJSC_ListeningLayer::nextPart() {
    const Vec2 screen{visibleSize().width, 0};
    sheet_->run(act::sequence(act::delay(kSlideLead), act::moveBy(kSlideTime, -screen), act::removeSelf()));
    initHead(part_ + 1);
    sheet_->setPosition(screen);
    sheet_->run(act::sequence(act::delay(kSlideLead), act::moveBy(kSlideTime, -screen), act::delay(kPauseAfterSlide),
                              [this] { BeginSpeak(); }));
}

void QJSC_ListeningLayer::endDialogue() {
    playing_ = false;
    if (std::exchange(heardOut_, true)) return;
    showStar(percent(50, 50), true);
    addWrongTries(0);
    finishedQuestion();
}

void QJSC_ListeningLayer::onTouch(Vec2 point) {
    if (playing_ || !picture_->boundingBox().contains(point)) return;
    playing_ = true;
    sheet_->removeFromParent();
    initHead(0);
    BeginSpeak();
}

}  // namespace zorbi
