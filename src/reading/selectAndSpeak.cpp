/*
 * Runs one round per item as a chain of timed actions, each starting the next from its callback.
 * imageShow() unrolls the picture box and says the word, showLeftRightWord() reveals the two words
 * and opens touch, and the right word leads through showShowWord() to the microphone. The host's
 * answer arrives in one of the receiver methods and passes through gotChildScroe() to nodeMove()
 * and nodeRecover(), which goes on to the next item or finishes. current_ picks the item
 * throughout, drag_ holds the touch under way, and awaitsScore_ lets one score through per
 * recording.
 */
#include "reading/selectAndSpeak.h"

#include "app/AppSession.h"
#include "app/ErrorText.h"
#include "interface/QJInterface.h"
#include "reading/Draws.h"
#include "shared/Clips.h"
#include "shared/LessonText.h"
#include "shared/RecordingControls.h"

namespace zorbi {
namespace {

constexpr int kCode = 3;
// Each question shows a second item's word as the wrong choice, so one item alone cannot make a
// question.
constexpr std::size_t kFewestItems = 2;

constexpr auto kBoxOpensSound = "gamePublic/audio/speak_pubShowPicEfc.mp3";
constexpr auto kBoxLeavesSound = "res/spokenGame/yinXiao/SG_kaFeiZou.mp3";

constexpr float kBarWidth = 1276;
// The stretchable middle leaves 27 at either end: 27 + 1222 + 27 = 1276, the width of the full
// bar.
constexpr Rect kBarMiddle{27, 0, 1222, 59};
/// The box hangs this far above its pivot, which lies below the screen.
constexpr float kSwingArm = 1216;
// With the arm of 1216 the box's holder rests at 1216 - 640 = 576 above the bottom of the content.
constexpr float kPivotY = -640;
/// The vertical scale of the box while it is a thin strip.
constexpr float kFolded = 0.03F;
constexpr float kDragThreshold = 150;
// Out of 255. A word that is hidden or still fading in lies below this and cannot be picked up.
constexpr int kTouchableOpacity = 200;

constexpr float kRecordingLimit = 6;
/// Runs while going back is refused.
constexpr auto kBackLockTimer = "backLock";

std::string resource(std::string_view name) { return fmt::format("res/selectAndSpeak/{}", name); }

struct Verdict {
    std::string_view face;  ///< None when empty.
    std::string_view voice;
};

// The limits are inclusive: 90 earns the green face, 89.5 the yellow one, and 59 only the spoken
// advice. The 0 that doubleNOVoice() passes also ends in the last case.
Verdict verdictOn(float score) {
    if (score >= 90) return {"faceGreen.png", "veryGood.mp3"};
    if (score >= 60) return {"faceYellow.png", "good.mp3"};
    return {{}, "exercise.mp3"};
}

ActionPtr wobble() {
    std::vector<ActionPtr> turns;
    for (const float degrees : {-10.0F, 10.0F, -5.0F, 5.0F, 0.0F}) turns.push_back(act::rotateTo(0.05F, degrees));
    return act::sequence(std::move(turns));
}

}  // namespace

Ref<selectAndSpeak> selectAndSpeak::create() { return makeGuarded<selectAndSpeak>({"selectAndSpeak.cpp", "init"}); }

selectAndSpeak::selectAndSpeak() : ReadingGame(kCode, reading::kItemFolder) {}

bool selectAndSpeak::init() {
    becomeLive();
    AppSession::get().recordingBusy = false;
    AppSession::get().endByTouch = false;

    analyzeJson(data().dataFile());
    // Must come before initSpr(), which reads items_[current_] for the first picture.
    if (items_.size() < kFewestItems) return false;
    initSpr();
    showQuestion();
    listen({.began = [this](const Touch& touch) { return touchBegan(touch.location); },
            .moved = [this](const Touch& touch) { touchMoved(touch.location); },
            .ended = [this](const Touch& touch) { touchEnded(touch.location); },
            .cancelled = [this](const Touch&) { setTouchedTTFNull(); }});
    return true;
}

void selectAndSpeak::onEnterFinished() {
    QJInterface::SBC_isOpenMicrophone();  // Lets the host ask for permission before the first recording.
    imageShow();
}

void selectAndSpeak::onExit() {
    logDebug("onexit ---------------sbc_delloc-----------");
    QJInterface::sbc_delloc();
    ReadingGame::onExit();
    // The slot is emptied only while this game is still the live one; otherwise leaving would wipe
    // the slot under a successor.
    if (_shareSelectAndSpeak() == this) recordingSlot(kRecordID) = {};
}

void selectAndSpeak::backCallBack() {
    if (!hasTimer(kBackLockTimer)) ReadingGame::backCallBack();
}

// The picture box has to exist before the words are placed, because sideX() reads its width. The
// microphone shares the right word's place, which is free by the time it appears.
void selectAndSpeak::initSpr() {
    addProgressBar();
    addPictureBox();

    // With a width of 2000 and an open box of 1200, sideX() gives 200, the middle of the 400 left
    // free on that side.
    const Vec2 left{sideX(), percent(0, 45).y};
    const Vec2 right{width() - left.x, left.y};
    leftWord_ = add(makeLabel("", 150), {.at = left, .name = "leftWord", .opacity = 0});
    rightWord_ = add(makeLabel("", 150), {.at = right, .name = "rightWord", .opacity = 0});
    setLAndRight();

    microphone_ = add(make<GameMicrophone>(), {.at = right, .scale = 1.5F * fit(), .name = "microphone"});
    face_ = add(Sprite::orEmpty(resource("faceYellow.png")),
                {.at = percent(91, 62), .scale = fit(), .name = "face", .opacity = 0});
    addBackButton();

    const auto endButton = addEndRecordButton(*this, [this] { manMadeEndRecordCallBack(); });
    // The button takes the microphone's place, size and scale, so the child ends a recording by
    // tapping where it was started.
    endButton->setPosition(right);
    endButton->setSize(microphone_->size());
    endButton->setScale(microphone_->scale());
}

void selectAndSpeak::addProgressBar() {
    const auto bar =
        content().add(Sprite::orEmpty(resource("grayBar.png")),
                      {.at = Vec2{content().width() / 2, content().height() * 0.9F}, .scale = 1.2F * fit()});
    // Anchored at its left edge and starting at width 0, so that a growing width fills the bar
    // from left to right.
    progressFill_ = bar->add(NinePatch::orEmpty(resource("whiteBar.png"), kBarMiddle),
                             {.at = Vec2{0, bar->height() / 2}, .anchor = anchor::left, .name = "progress"});
    progressFill_->setSize({0, progressFill_->height()});
}

void selectAndSpeak::addPictureBox() {
    // swing_ sits at the pivot and the holder one arm above it. Turning swing_ therefore carries
    // the box along an arc, while the holder can be scaled on its own.
    swing_ = content().add(Node::create());
    boxHolder_ = swing_->add(Node::create(), {.at = Vec2{0, kSwingArm}, .z = 1, .tag = 1});

    // Anchored at its left edge, from which it unrolls, and placed so that it ends up centred on its holder.
    box_ = Sprite::require(resource("floorTile.png"));
    const Size box = box_->size();
    const Size open = box * boxScale();
    // Vertically the anchor at 0.3 lies 0.2 of the open height below the holder, so the box
    // reaches from -0.2 - 0.3 = -0.5 to -0.2 + 0.7 = 0.5 of its height.
    boxHolder_->add(box_, {.at = Vec2{-open.width / 2, -0.2F * open.height}, .anchor = Vec2{0, 0.3F}, .name = "box"});
    picture_ = box_->add(Sprite::require(data().file(items_[current_])),
                         {.at = Vec2{box.width / 2, box.height * 0.65F}, .scale = 0.8F, .name = "picture"});
    caption_ = box_->add(makeLabel("", 75), {.at = Vec2{box.width / 2, box.height * 0.17F}, .name = "caption"});
    foldBox();
}

// Restores the state from which imageShow() starts: a strip without width, upright on its pivot,
// with picture and caption invisible. It serves both the first item and each later one.
void selectAndSpeak::foldBox() {
    picture_->setOpacity(0);
    caption_->setOpacity(0);
    box_->setScale(0, kFolded);
    swing_->setRotation(0);
    swing_->setPosition({content().width() / 2, kPivotY});
}

void selectAndSpeak::setLAndRight() {
    // The caption stays invisible until the word is found, but its text must be right already,
    // since touchEnded() compares the chosen word with it.
    caption_->setText(itemText());
    ttfToFit(*caption_, 0.75F * box_->width());

    const auto [left, right] = reading::drawSides(current_, items_.size());
    for (const auto& [word, item] : {std::pair(leftWord_, left), std::pair(rightWord_, right)}) {
        word->setText(reading::wordOf(items_[item]));
        // The labels are reused for every item, so the scale is set afresh before fitting. The
        // space beside the box is 2 * sideX() wide, and the limit of 1.5 * sideX() keeps a quarter
        // of it empty.
        word->setScale(fit());
        ttfToFit(*word, 1.5F * sideX());
    }
}

void selectAndSpeak::showQuestion() { QJInterface::sbc_InitRecordValue(isSingleWord(itemText()), itemText()); }

// Three sequences run side by side and are matched by their times. The box is a full-width strip
// at 1.2 seconds, starts to open at 1.45 and is at rest at 2.05; the picture appears at 1.5,
// behind the opening, and the word is spoken at 2.3. Changing one delay means checking the others.
void selectAndSpeak::imageShow() {
    const float full = boxScale();
    box_->run(act::sequence(act::delay(1), callPlayEffect(kBoxOpensSound), act::scaleTo(0.2F, full, kFolded),
                            act::delay(0.25F), act::scaleTo(0.2F, full, 1.07F * full),
                            act::scaleTo(0.15F, full, 0.97F * full), act::scaleTo(0.15F, full, 1.02F * full),
                            act::scaleTo(0.1F, full)));
    picture_->run(act::sequence(act::delay(1.5F), act::fadeIn(0.01F)));
    run(act::sequence(act::delay(2.3F), callPlayEffect(itemAudio()), act::delay(clipLength(itemAudio()) + 0.3F),
                      [this] { showLeftRightWord(); }));
}

// The right word follows 0.17 seconds after the left and is the last to appear, so touch opens
// from its sequence, when both can be chosen.
void selectAndSpeak::showLeftRightWord() {
    const auto appear = [this] { return act::sequence(callPlayEffect(resource("wordShow.mp3")), act::fadeIn(0.1F)); };
    leftWord_->run(appear());
    rightWord_->run(act::sequence(act::delay(0.17F), appear(), [this] { openTouch(); }));
}

// Returns true only when a word has been picked up and its moves are wanted. A tap on the
// microphone acts at once and needs no further events. While drag_ is set, a second finger is
// turned away.
bool selectAndSpeak::touchBegan(Vec2 point) {
    if (drag_) return false;
    for (Label* word : {leftWord_.get(), rightWord_.get()}) {
        if (word->opacity() > kTouchableOpacity && myWorldBoundingBox(*word).contains(point)) {
            drag_ = Drag{word, word->position()};
            return true;
        }
    }
    if (microphone_->isReady() && myWorldBoundingBox(*microphone_).contains(point)) startRecording();
    return false;
}

void selectAndSpeak::touchMoved(Vec2 point) {
    if (!drag_) return;
    // The distance is taken from the word's resting place, not from where the finger went down.
    // Once carried, the word stays carried even if it is brought back, so its sound plays once per
    // drag.
    if (!drag_->carried && drag_->home.distanceTo(point) > kDragThreshold) {
        drag_->carried = true;
        audio::playEffect(data().audioOf(drag_->word->text()));
    }
    if (drag_->carried) drag_->word->setPosition(point);
}

void selectAndSpeak::touchEnded(Vec2 point) {
    if (!drag_) return;
    // Touch stays closed while the word flies or wobbles. drag_ stays set as well, and is cleared
    // by setTouchedTTFNull() at the end of either path.
    closeTouch();
    const auto [word, home, carried] = *drag_;
    // Texts are compared, not item numbers, so two items with the same word are both right. A tap
    // on the right word is enough; a carried word must also be let go over the box, or it is
    // treated like a wrong one.
    if (word->text() == caption_->text() && (!carried || myWorldBoundingBox(*box_).contains(point))) {
        word->run(act::sequence(act::moveTo(0.2F, box_->toWorld(caption_->position())), [this] { showShowWord(); }));
        return;
    }

    audio::playEffect(carried ? resource("dragWrong.mp3") : data().audioOf(word->text()));
    word->setPosition(home);
    word->run(act::sequence(wobble(), [this] {
        openTouch();
        setTouchedTTFNull();
    }));
}

void selectAndSpeak::setTouchedTTFNull() {
    if (drag_) drag_->word->setPosition(drag_->home);
    drag_.reset();
}

void selectAndSpeak::showShowWord() {
    // The words are hidden before the dragged one is put back, so the jump home is not seen. The
    // caption then appears where the word had landed.
    leftWord_->setOpacity(0);
    rightWord_->setOpacity(0);
    setTouchedTTFNull();
    caption_->setOpacity(255);

    audio::stopEffects();
    boxHolder_->run(act::sequence(callPlayEffect(resource("dragRight.wav")), act::delay(1), act::scaleTo(0.15F, 1.2F),
                                  act::scaleTo(0.15F, 1)));
    run(act::sequence(act::delay(1), callPlayEffect(itemAudio()), act::delay(clipLength(itemAudio())), [this] {
        showMic();
        // Both words are at opacity 0 by now, so of the things touchBegan() tests only the
        // microphone can respond.
        openTouch();
    }));
}

void selectAndSpeak::showMic() {
    audio::playEffect(resource("micLight.mp3"));
    microphone_->appear();
}

void selectAndSpeak::startRecording() {
    // Keeps a second tap from starting another recording. Touch opens again with the next item's
    // words.
    closeTouch();
    awaitsScore_ = true;
    const float ringTime = ringTimeFor(itemText());
    microphone_->startRing(ringTime);
    // The ring far outlasts a recording. A host that is still silent by then must not keep the child in the game.
    startTimer(kBackLockTimer, ringTime, [this] { stopTimer(kBackLockTimer); });

    // The scorer takes even a sentence as one word here.
    QJInterface::sbc_InitRecordValue(true, itemText());
    QJInterface::sbc_beginRecord();
    QJInterface::sbc_setMaxRecordTime(kRecordingLimit);
}

void selectAndSpeak::manMadeEndRecordCallBack() { endRecordingByTap(); }

// Stops the ring and frees the recording state without judging anything. doubleNOVoice() calls it
// itself before passing on its score, while doubleHaveVoice() does not.
void selectAndSpeak::maciIpadChangePlay() {
    logDebug("------------录音完成");
    microphone_->stopRing();
    AppSession::get().recordingBusy = false;
}

void selectAndSpeak::doubleHaveVoice() {
    logDebug("------------有声音");
    gotChildScroe(QJInterface::sbc_getScore());
}

void selectAndSpeak::doubleNOVoice() {
    logDebug("------------没声音");
    maciIpadChangePlay();
    gotChildScroe(0);
}

void selectAndSpeak::gotChildScroe(float score) {
    // Reading the flag also clears it: the first answer finds true and goes on, and a repeated one
    // finds false and is dropped.
    if (!std::exchange(awaitsScore_, false)) return;
    stopTimer(kBackLockTimer);

    const Verdict verdict = verdictOn(score);
    float pause = 0;
    if (!verdict.face.empty()) {
        face_->setPicture(resource(verdict.face));
        face_->run(act::fadeIn(0.1F));
        // The voice overlaps the end of the face's clip: a clip of 1 second gives a pause of 0.85.
        // Without a face the pause stays 0 and the voice starts at once.
        pause = playClip(resource("faceIn.mp3"), Channel::Effect) - 0.15F;
    }
    const std::string voice = resource(verdict.voice);
    run(act::sequence(act::delay(pause), callPlayEffect(voice), act::delay(clipLength(voice) + 0.1F),
                      [this] { nodeMove(); }));
}

void selectAndSpeak::nodeMove() {
    microphone_->disappear();
    face_->stopActions();
    face_->setOpacity(0);

    // After the first of four items this is 1 / 4, and the bar grows to 319 of 1276. It waits 0.7
    // seconds, the moment at which the box starts to leave: 0.4 + 0.1 + 0.2.
    const float done = static_cast<float>(current_ + 1) / static_cast<float>(items_.size());
    after(0.7F, [this, done] { progressFill_->setSize({done * kBarWidth, progressFill_->height()}); });
    swing_->run(act::sequence(
        act::delay(0.4F), act::rotateTo(0.1F, 15), act::delay(0.2F),
        act::together(act::rotateTo(0.01F, -15), callPlayEffect(kBoxLeavesSound), act::moveTo(0.25F, -percent(50, 50))),
        [this] { nodeRecover(); }));
}

void selectAndSpeak::nodeRecover() {
    // The box is out of sight here, so it can be folded and returned to its pivot without being
    // noticed.
    foldBox();
    leftWord_->setOpacity(0);
    rightWord_->setOpacity(0);
    // Tested before current_ is raised, so the index never passes the last item.
    if (current_ + 1 == items_.size()) return finish();

    const std::string picture = data().file(items_[++current_]);
    if (!picture_->setPicture(picture)) return leaveWithError(picture + " not found");
    setLAndRight();
    showQuestion();
    after(0.2F, [this] { imageShow(); });
}

}  // namespace zorbi
