/*
 * Leads one page of the paper from its set-up to its grade. init builds the common frame and then
 * the page's own content, and startClock counts down the clock that all pages share. A page ends
 * through completeTest, which grades it and asks the scene layer for the next game, or through
 * timeOver. The first stops the clock timer and the second sets ended_, so neither can follow the
 * other.
 */
#include "QJ_201802NewExercise/QJ_1802LHBaseClass.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "app/AppSession.h"
#include "interface/QJInterface.h"
#include "shared/RecordingControls.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHBaseClass.cpp";
constexpr const char* kClockTimer = "timeUpdate";
constexpr float kArrivalTime = 1.7F;

}  // namespace

bool QJ_1802LHBaseClass::init(const ErrorSite& site, std::string_view message) {
    // "Page.cpp" becomes "Page"; a name without a dot is kept whole.
    className_ = site.file.substr(0, site.file.find('.'));
    const auto setUpFrame = [this] { buildFrame(); };
    const auto setUpPage = [this] { setUp(entry_.keys); };
    // The page's content is set up only if the frame was built, since setUp may rely on the
    // frame's widgets.
    return runGuarded({kFile, "init"}, setUpFrame, "init() error!") && runGuarded(site, setUpPage, message);
}

void QJ_1802LHBaseClass::buildFrame() {
    sceneLayer_ = QJ_1802LHSceneLayer::_share1802LHSceneLayer();
    entry_ = currentPaper().currentItem();
    // Keeps the time on arrival, from which recordGrade works out the seconds spent here.
    begin_ = currentPaper().clock();
    seedRandomFromMilliseconds();
    AppSession::get().endByTouch = false;

    frame_.build(*this, begin_.timeFormat(),
                 {.close = [this] { closeCallBack(); },
                  .replay = [this] { rePlayCallBack(); },
                  .next = [this] { nextCallBack(); },
                  .endRecord = manMadeEndRecordCallBack});
    listenToKeys([this](int key) {
        if (key == kBackKey) closeCallBack();
    });

    if (QJInterface::isPaperTest()) {
        // The name is needed only for the caption, so a paper outside the test mode may lack it.
        paper::requireKeys(entry_.keys, {"name"}, {kFile, "init"});
        frame_.showReviewerTools(*this, entry_.keys.at("name").asString() + "===" + entry_.style);
    }
}

float QJ_1802LHBaseClass::lengthOf(const std::string& path) { return path.empty() ? 0 : clipLength(path); }

float QJ_1802LHBaseClass::play(const std::string& path) { return path.empty() ? 0 : playClip(path, channel()); }

// The clip starts when the sequence reaches it, but its length is read now. An empty path gives a
// delay of zero, so callers can chain it without a test.
ActionPtr QJ_1802LHBaseClass::spoken(const std::string& path) {
    if (path.empty()) return act::delay(0);
    return act::sequence([this, path] { startClip(path, channel()); }, act::delay(clipLength(path)));
}

// Runs as an action of the page, so stopActions in nextCallBack also cancels an opening that has
// not begun.
void QJ_1802LHBaseClass::afterArrival(ActionPtr opening) {
    run(act::sequence(act::delay(kArrivalTime), std::move(opening)));
}

void QJ_1802LHBaseClass::startClock() {
    startTimer(kClockTimer, 1, [this] { timeUpdate(); });
}

void QJ_1802LHBaseClass::timeUpdate() {
    if (currentPaper().clock().tick()) {
        frame_.timeLabel->setText(currentPaper().clock().timeFormat());
    } else {
        timeOver();
    }
}

void QJ_1802LHBaseClass::timeOver() {
    stopTimer(kClockTimer);
    ended_ = true;
    // An answer that was checked in time counts, although its verdict is still being shown.
    if (verdict_ && entry_.topicId) recordGrade(*verdict_);
    // Comes after the grade, because Paper::resultsAtTimeOver counts graded items from the first
    // unrecorded one as wrong.
    sceneLayer_->timeOver();
}

void QJ_1802LHBaseClass::completeTest(bool right, const std::string& exampleAudio) {
    // A late verdict after the time is over, or a second call, must not add another grade.
    if (ended_) return;
    ended_ = true;
    frame_.frameMenu->setEnabled(false);
    stopTimer(kClockTimer);

    // Tested before isGraded, so an entry that gets no grade needs its topic_id here too.
    if (!entry_.topicId) return showErrorAndLeave({kFile, "completeTest"}, paper::missingKey("topic_id"));
    if (entry_.isGraded()) recordGrade(right);

    if (!exampleAudio.empty()) audio::playMusic(exampleAudio);
    // Waits until the example's sound has ended; without one, only the 0.1 seconds remain.
    after(lengthOf(exampleAudio) + 0.1F, [this] { sceneLayer_->nextGame(); });
}

void QJ_1802LHBaseClass::recordGrade(bool right) {
    const PaperClock now = currentPaper().clock();
    // Arriving at 09:59 and answering at 09:29 gives 599 - 569 = 30 seconds.
    TopicResult grade{entry_.topicId.value_or(""), right, begin_.secondsLeft() - now.secondsLeft()};
    logDebug("---topicId={}----result={}-----beginM={}--beginS={}--M={}--S={}-----time={}-----", grade.topicId,
             right ? "YES" : "NO", begin_.minute, begin_.second, now.minute, now.second, grade.time);
    currentPaper().record(std::move(grade));
}

void QJ_1802LHBaseClass::closeCallBack() {
    // During a slide the departing page hears the back key too.
    if (canClose_ && sceneLayer_->currentPage() == this) sceneLayer_->askToQuit();
}

void QJ_1802LHBaseClass::nextCallBack() {
    if (isSettled()) return;
    stopActions();  // A skipped page must not start speaking over the next one.
    audio::stopAll();
    // A skipped page counts as right and takes the usual way to the next one.
    completeTest(true, "");
}

void QJ_1802LHBaseClass::manMadeEndRecordCallBack() {
    if (endRecordingByTap()) logDebug("手动结束录音");
}

}  // namespace zorbi
