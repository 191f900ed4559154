/*
 * Plays a subject the way a pupil would who taps what is on screen, and judges how it ended.
 * play() starts the sample and picks a routine by the subject's kind; the routines are built on
 * repeatUntil(), which does a deed, steps the clock and stops as soon as the host is back. act()
 * is the usual deed and makes one move from a fresh look at the screen. The outcome then follows
 * from how far play had come when the host was back, or from whether a way out could still be
 * found.
 */
#include "system/damaged/Player.h"

#include <algorithm>

#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "homework/QJSC_HomeWorkScene.h"

namespace damaged {

using namespace testing_support;
using namespace zorbi;

namespace {

// Seconds that the clock moves after each deed. A deed that steps the clock itself, as turnPair()
// does, makes its round longer.
constexpr double kFrame = 0.5;
/// How long the child may have to wait for Next or for the way out.
constexpr double kLongestWait = 60;

bool never() { return false; }

bool hasRunBegun() {
    const Scene* scene = Director::get().runningScene();
    return scene && scene->child("RunningScene");
}

bool hasGoneOn() { return findShown(Subject::kNextTitle) != nullptr; }

}  // namespace

// The poor pupil's takes score 10 and have index 0 misread; the good pupil's are a Take with its
// defaults.
Player::Player(SampleStage& stage, Pupil pupil, double patience) : stage_(stage), pupil_(pupil), patience_(patience) {
    stage.host.usualTake = pupil == Pupil::Good ? Take{} : Take{.score = 10, .misread = {0}};
    // Short, but a clip that is missing still has no length.
    stage.host.clipLengths[".mp3"] = 0.5F;
    stage.host.playbackDelay = stage.host.videoLength = 0.1;
}

Outcome Player::play(const Subject& subject) {
    // Set before the start, so that the app meets the subject's time from its first look at the
    // clock.
    setWallClock(subject.clock);
    stage_.start(subject.sample);
    switch (subject.kind) {
        case Subject::Kind::Item:
        case Subject::Kind::Strokes:
            return playItem();
        case Subject::Kind::List:
            return playList(subject.sample);
        case Subject::Kind::Loading:
            return playLoading(subject.words);
        case Subject::Kind::PaperItem:
            return playPaper(false);
        case Subject::Kind::PaperList:
            return playPaper(pupil_ == Pupil::Poor);
        case Subject::Kind::Game:
            break;
    }
    return playGame();
}

Outcome Player::playItem() {
    // Without a scene the error is shown and the app left at once, so a host that is back right
    // after this means a refusal at set-up.
    Director::get().dispatch([] {
        const Ref<Scene> scene = QJSC_HomeWorkScene::createScene();
        scene ? Director::get().runScene(scene) : showErrorAndLeave();
    });
    if (stage_.host.isBack()) return Outcome::RefusedAtSetUp;

    // Both flags are set by act() as it looks, so they tell what was seen at the start of the
    // latest move.
    const bool finished = playUntil([this] { return nextIsYellow_ || wentOn_; });
    // Replays, and whatever else follows the star.
    if (finished) repeatUntil([this] { act(); }, [this] { return wentOn_; }, 3);
    if (stage_.host.isBack()) return Outcome::ErrorInPlay;
    // Pressing Next must lead on even if it never turned yellow within the patience; that case
    // ends as Skipped, not as PlayedThrough.
    if (!pressNextUntil(hasGoneOn)) {
        return stage_.host.isBack() ? Outcome::ErrorInPlay : leave(Outcome::CannotGoOn);
    }
    return finished ? Outcome::PlayedThrough : Outcome::Skipped;
}

Outcome Player::playList(const Sample& sample) {
    const auto waitForRun = [this] { return repeatUntil([] {}, hasRunBegun, kLongestWait); };
    stage_.finishDownload();
    if (!waitForRun()) return stage_.host.isBack() ? Outcome::RefusedAtSetUp : Outcome::DeadEnd;
    // The outcome passed to leave() does not matter here; only a DeadEnd is acted on.
    if (pupil_ == Pupil::Poor) {
        // Gives up and comes back, so that the run is resumed.
        if (leave(Outcome::Skipped) == Outcome::DeadEnd) return Outcome::DeadEnd;
        stage_.open(sample);
        waitForRun();
    }
    // A few seconds on the first item, after which Next alone must carry the run as far as its
    // upload.
    playFor(4);
    const bool uploaded = pressNextUntil([this] { return stage_.host.count("uploadMivraData") > 0; });
    // The item after the first is set up when its turn comes.
    if (stage_.host.isBack()) return Outcome::RefusedAtSetUp;
    if (!uploaded) return leave(Outcome::CannotGoOn);
    // Long enough to count the coins and to share.
    if (pupil_ == Pupil::Good) playFor(10);
    return stage_.host.isBack() ? Outcome::ErrorInPlay : leave(Outcome::PlayedThrough);
}

Outcome Player::playLoading(const std::vector<std::string>& words) {
    if (stage_.host.isBack()) return Outcome::RefusedAtSetUp;
    // Taps each word once a round while the download is still open, with two seconds of play
    // before each round; only afterwards is the download finished, and the run must then begin.
    for (int round = 0; round < 3; ++round) {
        playFor(2);
        for (const std::string& word : words) tapOneOf(Sights().named({word}));
    }
    playFor(6);
    stage_.finishDownload();
    if (repeatUntil([] {}, hasRunBegun, kLongestWait)) return Outcome::PlayedThrough;
    return stage_.host.isBack() ? Outcome::ErrorInPlay : Outcome::DeadEnd;
}

Outcome Player::playPaper(bool givesUp) {
    stage_.finishDownload();
    const auto hasPage = [] {
        const auto* paper = QJ_1802LHSceneLayer::_share1802LHSceneLayer();
        return paper && paper->currentPage();
    };
    if (!repeatUntil([] {}, hasPage, kLongestWait)) {
        return stage_.host.isBack() ? Outcome::RefusedAtSetUp : Outcome::DeadEnd;
    }
    // Giving up is the whole task of this pupil, so getting out from the first page counts as
    // played through.
    if (givesUp) return leave(Outcome::PlayedThrough);
    playUntil(never);
    // A finished paper returns to the host by itself. If the host is not back, patience ran out;
    // if it is, an open message box tells an error from a proper end.
    if (!stage_.host.isBack()) return leave(Outcome::Skipped);
    return messageBox::current() ? Outcome::ErrorInPlay : Outcome::PlayedThrough;
}

Outcome Player::playGame() {
    constexpr int kFinished = 2;
    if (findShown("notice")) return leave(Outcome::Notice);
    playUntil(never);
    if (!stage_.host.isBack()) return leave(Outcome::Skipped);
    // The host is back either way, so the argument of the last callClickBack tells a finished game
    // from one that broke off.
    return stage_.host.last("callClickBack").argument<int>() == kFinished ? Outcome::PlayedThrough
                                                                          : Outcome::ErrorInPlay;
}

// Tries the buttons on screen for up to 60 seconds, then the back key for as long again. If the
// host is back already, both loops end at once and the given outcome stands; if it never comes
// back, the result is DeadEnd.
Outcome Player::leave(Outcome outcome) {
    const auto tapWayOut = [this] {
        const Sights sights;
        // The buttons that confirm come first: waysOut() also names "close", and picking among
        // them all could keep tapping that one instead of confirming.
        if (!tapOneOf(sights.named({"confirmClose", "退出"}))) tapOneOf(sights.waysOut());
    };
    repeatUntil(tapWayOut, never, kLongestWait);
    repeatUntil([this] { stage_.child.back(); }, never, kLongestWait);
    return stage_.host.isBack() ? outcome : Outcome::DeadEnd;
}

bool Player::playUntil(const std::function<bool()>& done) {
    const double start = stage_.child.now();
    const bool isDone = repeatUntil([this] { act(); }, done, patience_);
    // Measures this stretch only, without the waits before and after it.
    secondsPlayed_ = stage_.child.now() - start;
    return isDone;
}

bool Player::pressNextUntil(const std::function<bool()>& done) {
    // Looks afresh each round, so it also waits for a Next that is not there yet.
    return repeatUntil([this] { tapOneOf(Sights().named({"next"})); }, done, kLongestWait);
}

void Player::playFor(double seconds) {
    repeatUntil([this] { act(); }, never, seconds);
}

// True means that done() held while the host was still away. The return of the host and the end of
// the time both give false, so callers that need to know which it was ask isBack() themselves. As
// done() is asked before the deed, nothing is done if it holds already. With 10 seconds and a deed
// that takes no time, there are 20 rounds.
bool Player::repeatUntil(const std::function<void()>& deed, const std::function<bool()>& done, double seconds) {
    const double deadline = stage_.child.now() + seconds;
    while (!stage_.host.isBack() && stage_.child.now() < deadline) {
        if (done()) return true;
        deed();
        stage_.child.frame(kFrame);
    }
    return false;
}

// Makes one move, the most specific that the screen allows: trace a stroke, turn a pair of cards,
// press a button known to lead on, or else tap about at random.
void Player::act() {
    const Sights sights;
    nextIsYellow_ = !sights.named({"nextYellow.png"}).empty();
    wentOn_ = !sights.named({Subject::kNextTitle}).empty();
    // One stroke, picked at random, is traced per move, so a letter with several strokes takes
    // several moves.
    if (const auto strokes = sights.strokes(); !strokes.empty()) return trace(strokes[dice_() % strokes.size()]);
    if (turnPair(sights)) return;
    // The chance leaves some moves to the random taps below even while such a button is in sight,
    // so that a page which needs something else is not stuck.
    if (chance(70) && tapOneOf(sights.named({"microphone", "continue", pupil_ == Pupil::Good ? "right" : "wrong"})))
        return;

    const std::vector<Rect> eyeCatchers = sights.named({"check", "count", "share", "p_play.png"});
    std::vector<Rect> reserved = sights.waysOut();
    for (const Rect& box : sights.named({"next", "p_againBtn.png"})) reserved.push_back(box);
    std::vector<Rect> things = sights.things();
    // Compares centres, so a label or picture lying on a reserved button goes as well. Otherwise a
    // random tap could leave the page or press Next, which is left to pressNextUntil().
    std::erase_if(things, [&reserved](const Rect& thing) {
        return std::ranges::any_of(reserved, [&thing](const Rect& box) { return box.contains(thing.centre()); });
    });
    // All four taps use the boxes of the same look, and may hit the same thing more than once.
    for (int taps = 0; taps < 4; ++taps) tapOneOf(things);
    if (chance(40)) tapOneOf(eyeCatchers);
}

/// Chance alone would take too long over the memory cards.
bool Player::turnPair(const Sights& sights) {
    std::vector<std::vector<Rect>> pairs;
    for (const char* name : {"pair1", "pair2", "pair3", "pair4"}) {
        if (auto cards = sights.named({name}); !cards.empty()) pairs.push_back(std::move(cards));
    }
    if (pairs.empty()) return false;
    const std::vector<Rect>& pair = pairs[dice_() % pairs.size()];
    tapOneOf({pair.front()});
    // Gives the first card a step of the clock before the second is tapped.
    stage_.child.frame(kFrame);
    // The good pupil always taps the matching card; the poor one sometimes leaves the first card
    // alone. If just one card of the pair is in sight, front and back are the same box.
    if (pupil_ == Pupil::Good || chance(80)) tapOneOf({pair.back()});
    return true;
}

// The stroke must have at least one point, as its first and last are read unchecked. The finger
// stays down from the first point to the last, so the letter gets one unbroken line.
void Player::trace(const std::vector<Vec2>& stroke) {
    stage_.child.press(stroke.front());
    for (const Vec2 point : stroke) stage_.child.moveTo(point);
    stage_.child.lift(stroke.back());
}

bool Player::tapOneOf(const std::vector<Rect>& boxes) {
    // A tap would take the error box away.
    if (boxes.empty() || stage_.host.isBack()) return false;
    // Picks one box at random; the check above also keeps the remainder from dividing by zero.
    stage_.child.tap(boxes[dice_() % boxes.size()].centre());
    return true;
}

}  // namespace damaged
