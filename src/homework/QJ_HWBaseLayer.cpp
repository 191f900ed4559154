/*
 * Gives the homework pages their common life cycle and their link to the run. setUp prepares the
 * shared parts and calls initView, onEnterFinished starts the question after a delay, and leave
 * cuts the page off while it may still be sliding out. Requests to the run go through control(),
 * which yields null once the page has left, so late callbacks have no effect on its successor. The
 * remaining methods fit pictures, boards and labels to the screen.
 */
#include "homework/QJ_HWBaseLayer.h"

#include <algorithm>
#include <cmath>

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "homework/QuestionPicture.h"
#include "homework/RunControl.h"
#include "interface/QJInterface.h"
#include "shared/LabelFit.h"
#include "shared/RecordingControls.h"

namespace zorbi {
namespace {

constexpr float kLargestPictureScale = 2;
/// The top board's picture ends in a shadow, which the question's picture runs under.
constexpr float kTopBoardShadow = 14;

void stopAnswersTo(const Node& page) {
    const auto clear = [&page](LiveSlot& slot) {
        // Clears a slot only while it still points to this page, so that another page's
        // registration survives.
        if (slot.get() == &page) slot = {};
    };
    // Relies on the ids between these two being contiguous; an id outside the range would not be
    // cleared.
    for (int id = static_cast<int>(RecordID::RepeatLayer); id <= static_cast<int>(RecordID::PhonicSentence); ++id) {
        clear(recordingSlot(static_cast<RecordID>(id)));
    }
    clear(liveSlotOf<VideoEndReceiver>());
}

}  // namespace

QJ_HWBaseLayer::~QJ_HWBaseLayer() { textures::dropUnused(); }

void QJ_HWBaseLayer::setUp(const ValueMap& question, float delay) {
    startDelay_ = delay;
    AppSession::get().recordingBusy = false;
    AppSession::get().endByTouch = false;
    if (const Scene* scene = Director::get().runningScene()) homeworkLayer_ = scene->child(ScoreDisplay::kNodeName);

    // Must exist before initView runs, so that a page can already place it there.
    endRecordButton_ = addEndRecordButton(*this, [this] { manMadeEndRecordCallBack(); });
    listenToTouches({.began = [this](const Touch& touch) {
        onTouch(toLocal(touch.location));
        // Returning false leaves the touch unclaimed; the page learns only where it began.
        return false;
    }});

    initView(question);
}

void QJ_HWBaseLayer::onEnterFinished() {
    // The start delay covers the slide, so a question does not begin while its page is still
    // moving.
    after(startDelay_ + startOffset(), [this] { beginQuestion(); });
}

void QJ_HWBaseLayer::leave() {
    // From here on control() returns null, so whatever still runs on this page can no longer reach
    // the run.
    left_ = true;
    stopSubtree();
    // The callback that asked to go on runs on, and may start more.
    PersonalApi::pauseAll(this);
    stopAnswersTo(*this);
}

RunControl* QJ_HWBaseLayer::control() const {
    return left_ ? nullptr : dynamic_cast<RunControl*>(homeworkLayer_.get());
}

void QJ_HWBaseLayer::canNextQuestion(bool allowed) {
    if (RunControl* owner = control()) owner->setIsNext(allowed);
}

void QJ_HWBaseLayer::showStar(Vec2 position, bool turnNextYellow) {
    if (RunControl* owner = control()) owner->showStarAction(position, turnNextYellow);
}

void QJ_HWBaseLayer::finishedQuestion() {
    if (RunControl* owner = control()) owner->finishedQuestionCallBack(wrongTries_);
}

void QJ_HWBaseLayer::finishWithStar(Vec2 starPosition) {
    // The tries are entered first, because finishedQuestion passes wrongTries_ on as it stands.
    addWrongTries(0);
    finishedQuestion();
    showStar(starPosition, true);
}

void QJ_HWBaseLayer::nextBoardChange() {
    if (RunControl* owner = control()) {
        owner->nextBtnChangeAndCanTouch();
        // The run refuses to go on while this flag is set. A page that has left does not get here,
        // and so cannot clear it for the next one.
        AppSession::get().recordingBusy = false;
    }
}

void QJ_HWBaseLayer::setJudgeDeduction(int deduction) {
    if (RunControl* owner = control()) owner->setJudgeDeduction(deduction);
}

void QJ_HWBaseLayer::allStarCountAdding(int stars) {
    if (RunControl* owner = control()) owner->setStarCount(stars);
}

void QJ_HWBaseLayer::rememberSelectedHead(int role) {
    if (RunControl* owner = control()) owner->setSelectedHead(role);
}

void QJ_HWBaseLayer::nextQuestionStyle() {
    if (RunControl* owner = control()) owner->updateQuestionStyle();
}

void QJ_HWBaseLayer::backToSelectRoleLayer() {
    if (RunControl* owner = control()) owner->backToSelectRoleGame();
}

float QJ_HWBaseLayer::getStarDisappearTimem() const {
    const RunControl* owner = control();
    return owner ? owner->getStarTime() : 0;
}

int QJ_HWBaseLayer::getSelectedHead() const {
    const RunControl* owner = control();
    return owner ? owner->getSelectedHead() : 0;
}

void QJ_HWBaseLayer::manMadeEndRecordCallBack() {
    if (endRecordingByTap()) logDebug("手动结束录音");
}

void QJ_HWBaseLayer::placeEndRecordButton(const Node& board) {
    endRecordButton_->setPosition(board.position());
    endRecordButton_->setSize(board.size());
}

void QJ_HWBaseLayer::fitChildren(Node& parent) const {
    const float fit = fitFactor();
    for (const Ref<Node>& node : parent.children()) {
        // Skips the end-record button's parent, as placeEndRecordButton takes the button's size
        // from a board. The factor multiplies the present scale, so a second call would apply it
        // twice.
        if (node.get() != endRecordButton_->parent()) node->setScale(node->scaleX() * fit, node->scaleY() * fit);
    }
}

Ref<Sprite> QJ_HWBaseLayer::addQuestionPicture(const std::string& path, int z) {
    return add(Sprite::require(path), {.at = percent(kQuestionPicturePlace), .scale = 2, .z = z, .name = "picture"});
}

Ref<Sprite> QJ_HWBaseLayer::hangPicture(Node& parent, const Ref<Sprite>& picture, int z) const {
    parent.add(picture, {.at = percent(kQuestionPicturePlace), .scale = 2 * fitFactor(), .z = z, .name = "picture"});
    fitCurImage(*picture);
    return picture;
}

void QJ_HWBaseLayer::fitCurImage(Node& picture) const {
    const Node* board = homeworkLayer_.get() ? homeworkLayer_->child(RunControl::kTopBoardName) : nullptr;
    // Without a board or a picture width, the place and scale the caller gave stay.
    if (!board || picture.width() <= 0) return;

    const float scale = std::min(visibleSize().width / picture.width(), kLargestPictureScale);
    // With a board at y 900, 100 high and unscaled, the edge is 900 - (50 - 14) = 864. A picture
    // 200 high at scale 1.6 then gets y 864 - 160 = 704, with its top on that edge.
    const float edge = board->y() - (board->height() / 2 - kTopBoardShadow) * board->scaleY();
    picture.setScale(scale);
    picture.setY(edge - picture.height() * scale / 2);
}

void QJ_HWBaseLayer::setStringAndWidthAndBHeight(Node& board, Label& label, const std::string& text, float widthLimit,
                                                 float heightLimit, float margin) {
    label.setText(PersonalApi::labelComposing(text));
    // Uses scaleY, since scaleX is negative on a mirrored label.
    const float wrapWidth = widthLimit / label.scaleY();
    const float fullWidth = label.width();
    if (fullWidth > wrapWidth) label.setWrapWidth(wrapWidth);

    const Size old = board.size();
    const float needed = label.height() * label.scaleY() + 2 * margin;
    logDebug("aaa---{:f}   bbb---{:f}   ccc---max-h-{:f}", fullWidth, wrapWidth, needed);
    // Never below the old height, which the clamp further down needs as its lower bound.
    const float limit = std::max(heightLimit, old.height);
    if (needed > limit) {
        const float scale = shrinkInto(label, widthLimit, limit - 2 * margin);
        // The label of a mirrored bubble is mirrored back.
        label.setScale(std::copysign(scale, label.scaleX()), scale);
    }

    const float height = std::clamp(needed, old.height, limit);
    board.setSize({old.width, height});
    // Lowers the centre by half the growth, so the top edge stays put: growing from 100 to 160 at
    // scale 1 moves it down 30.
    board.setY(board.y() - (height - old.height) / 2 * board.scaleY());
    label.setPosition(board.centre());
}

void QJ_HWBaseLayer::setLabelHeightLimit(Label& label, float width, float heightLimit) {
    // Only shrinks; a label that already fits keeps its scale.
    if (label.height() * label.scale() > heightLimit) label.setScale(shrinkInto(label, width, heightLimit));
}

}  // namespace zorbi
