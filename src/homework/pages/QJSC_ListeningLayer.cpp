/*
 * Walks through a dialogue with timed callbacks: BeginSpeak plays a line, and nextSpeaker leads to
 * the next line, the next part or the end. part_ and line_ mark the place, and each part has a
 * sheet of its own that initHead builds. playing_ starts true and goes false at the end, which is
 * when a tap can start the dialogue over.
 */
#include "homework/pages/QJSC_ListeningLayer.h"

#include <utility>

#include "app/PersonalApi.h"
#include "homework/Halo.h"
#include "homework/HeadSlots.h"
#include "homework/Motions.h"
#include "homework/NamedHead.h"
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
    // The light belongs to the page and not to a sheet, so it outlives the change of parts, and z
    // 1 keeps it behind the heads.
    light_ = add(Sprite::orEmpty(res::kHalo), {.z = 1, .name = "speakingLight", .visible = false});
    initHead(0);
}

void QJSC_ListeningLayer::initHead(std::size_t part) {
    part_ = part;
    line_ = 0;
    const DialoguePart& data = parts_.at(part);

    sheet_ = add(Layer::create(), {.z = 2, .name = part % 2 == 0 ? "Layer1" : "Layer2"});
    headPlaces_ = headSlots(data.speakers.size());
    for (std::size_t i = 0; i < headPlaces_.size(); ++i) addNamedHead(*sheet_, data.speakers[i], headPlaces_[i]);
    fitChildren(*sheet_);
    picture_ = hangPicture(*sheet_, Sprite::orEmpty(PersonalApi::getGamePath(data.picture)), 1);
}

void QJSC_ListeningLayer::BeginSpeak() {
    const DialogueLine& line = parts_[part_].lines[line_];
    // Speakers are numbered from 1, so speaker 2 takes headPlaces_[1]. A number outside the list
    // leaves the light where it is, and the line still plays.
    if (line.speaker >= 1 && std::cmp_less_equal(line.speaker, headPlaces_.size())) {
        light_->setPosition(headPlaces_[static_cast<std::size_t>(line.speaker - 1)]);
        pulseHalo(*light_);
    }
    after(playClip(PersonalApi::getGamePath(line.audio), Channel::Music), [this] { nextSpeaker(); });
}

void QJSC_ListeningLayer::nextSpeaker() {
    fadeHalo(*light_, kLightFadeTime);

    if (++line_ < parts_[part_].lines.size()) {
        after(kLinePause, [this] { BeginSpeak(); });
    } else if (part_ + 1 < parts_.size()) {
        after(kPartPause, [this] { nextPart(); });
    } else {
        after(kPartPause, [this] { endDialogue(); });
    }
}

void QJSC_ListeningLayer::nextPart() {
    // The old sheet needs its exit before initHead, which puts the new sheet in sheet_.
    sheet_->run(act::sequence(slideLeft(kSlideLead, kSlideTime), act::removeSelf()));
    initHead(part_ + 1);
    sheet_->setX(visibleSize().width);
    sheet_->run(
        act::sequence(slideLeft(kSlideLead, kSlideTime), act::delay(kPauseAfterSlide), [this] { BeginSpeak(); }));
}

void QJSC_ListeningLayer::endDialogue() {
    // Cleared after every hearing, so that replays stay possible; heardOut_ lets the star through
    // once.
    playing_ = false;
    if (std::exchange(heardOut_, true)) return;
    finishWithStar(percent(50, 50));
}

void QJSC_ListeningLayer::onTouch(Vec2 point) {
    if (playing_ || !picture_->boundingBox().contains(point)) return;
    playing_ = true;
    // initHead adds a sheet without removing one, so the last part's has to go first.
    sheet_->removeFromParent();
    initHead(0);
    BeginSpeak();
}

}  // namespace zorbi
