/*
 * Plays a page's clips one after another, slides the next picture in, and repeats this until the
 * last page. pageIndex_ stays on that last page, so a tap on the headset replays it alone.
 * takesTaps_ opens after the last clip and closes again when a replay starts.
 */
#include "homework/pages/QJSC_LookAndListen.h"

#include <stdexcept>

#include "homework/ItemFiles.h"
#include "homework/Motions.h"
#include "homework/QuestionPicture.h"
#include "shared/Clips.h"

namespace zorbi {
namespace {

constexpr float kPauseBeforeTurn = 0.2F;
constexpr float kTurnTime = 0.5F;
constexpr float kPauseAfterTurn = 0.1F;
constexpr float kReplayDelay = 0.1F;

}  // namespace

Ref<QJSC_LookAndListen> QJSC_LookAndListen::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookAndListen>({"QJSC_LookAndListen.cpp", "init"}, "init() error!", question, delay);
}

void QJSC_LookAndListen::initView(const ValueMap& question) {
    for (const Value& entry : question.at("content").asList()) {
        Page page{.picture = Sprite::require(lessonPath(entry.at("image"))), .clips = readAudioList(entry.asMap())};
        if (page.clips.empty()) throw std::invalid_argument("a page has no clips");
        pages_.push_back(std::move(page));
    }

    // An empty list throws here, so the code below can count on at least one page.
    const auto first = add(pages_.at(0).picture, {.at = percent(kQuestionPicturePlace), .scale = 2, .z = 1});
    headset_ = Headset::addTo(*this, {50, 35.5});
    fitChildren();
    fitCurImage(*first);
}

// Calls itself with the next index when a clip's time is up; the index one past the last clip ends
// the page.
void QJSC_LookAndListen::playQuestionAudio(std::size_t clip) {
    const std::vector<std::string>& clips = pages_[pageIndex_].clips;
    if (clip == clips.size()) return endPage();
    audio::stopMusic();
    headset_->play();
    after(playClip(clips[clip], Channel::Music), [this, clip] { playQuestionAudio(clip + 1); });
}

void QJSC_LookAndListen::endPage() {
    canNextQuestion(true);
    headset_->rest();
    if (pageIndex_ + 1 < pages_.size()) return turnPage();

    takesTaps_ = true;
    if (std::exchange(heardOut_, true)) return;
    finishWithStar(headset_->position());
}

void QJSC_LookAndListen::turnPage() {
    // The local reference keeps the old picture alive while it slides out, and the callback below
    // holds it until it is removed.
    const Ref<Sprite> old = std::exchange(pages_[pageIndex_].picture, nullptr);
    const auto next =
        add(pages_[++pageIndex_].picture, {.at = Vec2{percent(150, 0).x, old->y()}, .scale = old->scale(), .z = 1});
    old->run(slideLeft(kPauseBeforeTurn, kTurnTime));
    next->run(act::sequence(slideLeft(kPauseBeforeTurn, kTurnTime), act::delay(kPauseAfterTurn), [this, old] {
        old->removeFromParent();
        beginQuestion();
    }));
}

void QJSC_LookAndListen::onTouch(Vec2 point) {
    if (!takesTaps_ || !headset_->boundingBox().contains(point)) return;
    // Closed at once, so a second tap during the delay cannot start the clips twice.
    takesTaps_ = false;
    canNextQuestion(false);
    after(kReplayDelay, [this] { playQuestionAudio(0); });
}

}  // namespace zorbi
