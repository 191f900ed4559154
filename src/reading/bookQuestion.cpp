/*
 * Runs a quiz of four rounds in which the child taps the one of three words that names the
 * picture. The nodes are built once, and each round refills them, lays them out off the screen and
 * slides them in. Control passes along action sequences: the last step of one calls the next
 * method, from the entrance to the tap, the praise, the exit and the next round. Touch is open
 * only while the game waits for an answer. Everything about the current round comes from
 * `question_`, so sounds are released before it is replaced.
 */
#include "reading/bookQuestion.h"

#include <algorithm>

#include "app/ErrorText.h"
#include "reading/Draws.h"
#include "shared/Clips.h"

namespace zorbi {
namespace {

constexpr int kCode = 1;
// The rounds read the entries "q1" to "q4".
constexpr int kQuestions = 4;

constexpr auto kBoard = "res/bookQuestion/board.png";
constexpr auto kRightBoard = "res/bookQuestion/board2.png";
constexpr auto kRightMark = "res/bookQuestion/right.png";
constexpr auto kWrongMark = "res/bookQuestion/wrong.png";

constexpr auto kQuestionInSound = "res/bookQuestion/qin.mp3";
constexpr auto kQuestionOutSound = "res/bookQuestion/qout.mp3";
constexpr auto kRightSound = "res/bookQuestion/right.mp3";
constexpr auto kAnswersInSound = "res/bookQuestion/selectin.mp3";
constexpr auto kWrongSound = "res/bookQuestion/wrong.mp3";
// Preloading and unloading both go through this list, so a new sound belongs here too.
constexpr std::array kSounds{kQuestionInSound, kQuestionOutSound, kRightSound, kAnswersInSound, kWrongSound};

// Percent of the visible size.
constexpr Vec2 kQuestionPlace{50, 78};
constexpr float kPictureRow = 38;
// One row for each answer, from the top down.
constexpr std::array kAnswerRows{53.0F, 38.0F, 23.0F};

// Points.
constexpr float kMaxQuestionText = 1543;
constexpr float kMaxAnswerText = 830;
constexpr float kMinQuestionBoard = 1187;
constexpr float kMinAnswerBoard = 593.5F;
constexpr float kBoardMargins = 100;
// From where a node stands in play to where it waits off the screen.
constexpr Vec2 kAbove{0, 1000};
constexpr Vec2 kBelow{0, -1000};
constexpr Vec2 kAside{-1000, 0};

constexpr float kSlideTime = 0.6F;
/// Each word cuts off this much of the one before.
constexpr float kWordOverlap = 0.15F;

// The easing runs a little past the target and then settles back on it.
ActionPtr slideTo(Vec2 target) { return act::easeBackOut(act::moveTo(kSlideTime, target)); }

// Takes the width after shrinking, so the text must be set and fitted first. The widest question
// board is 1543 + 100 = 1643.
float boardWidthFor(const Label& label) { return label.scaledSize().width + kBoardMargins; }

}  // namespace

Ref<bookQuestion> bookQuestion::create() { return makeGuarded<bookQuestion>({"bookQuestion.cpp", "init"}); }

bookQuestion::bookQuestion() : ReadingGame(kCode, reading::kQuizFolder) {}

bool bookQuestion::init() {
    std::ranges::for_each(kSounds, audio::preloadEffect);
    // The question comes before the nodes, because `initSpr` needs the name of its picture.
    if (!analyzeJson(data().dataFile())) {
        logDebug("answer_vec size()");
        return false;
    }
    listen({.began = [this](const Touch& touch) {
        touched(touch.location);
        return false;
    }});
    // Touch stays closed until the last action of `qBegin` opens it.
    closeTouch();
    initSpr();
    return true;
}

void bookQuestion::onExit() {
    std::ranges::for_each(kSounds, audio::unloadEffect);
    // The base class starts the menu music here.
    ReadingGame::onExit();
}

bool bookQuestion::analyzeJson(const std::string& path) {
    logDebug("{}", path);
    const auto entry = reading::readQuizQuestion(path, level_);
    // A failed read leaves an empty question, not the one from the round before.
    question_ = entry.value_or(reading::QuizQuestion{});
    return entry.has_value();
}

void bookQuestion::initSpr() {
    questionHolder_ = add(Node::create(), {.scale = fit(), .name = "question"});
    questionBoard_ = questionHolder_->add(Sprite::require(kBoard), {.opacity = 0});
    questionBoard_->setScaleY(1.1F);
    questionLabel_ = addLabelTo(*questionHolder_);

    int number = 0;
    for (Answer& answer : answers_) {
        answer.holder = add(Node::create(), {.scale = fit(), .name = fmt::format("answer{}", ++number)});
        answer.board = answer.holder->add(NinePatch::require(kBoard));
        answer.label = addLabelTo(*answer.holder);
        answer.rightMark = answer.holder->add(Sprite::orEmpty(kRightMark), {.scale = 0.5F, .visible = false});
        answer.wrongMark = answer.holder->add(Sprite::orEmpty(kWrongMark), {.scale = 0.5F, .visible = false});
    }

    picture_ = add(Sprite::require(data().file(question_.picture)), {.scale = 0, .name = "picture"});
    // The layout measures the picture and the labels, so all nodes must exist by now.
    threeStep();
    addBackButton();
}

Ref<Label> bookQuestion::addLabelTo(Node& holder) { return holder.add(makeLabel("", 80), {.at = Vec2{0, 7}}); }

// Prepares a round for the question just read. The texts come before the layout, since the widths
// of the boards follow from the labels.
void bookQuestion::threeStep() {
    loadAllEffect();
    setTTF();
    widthAndPositionToFit();
}

// Loading and unloading share this list, so what is released matches what was loaded as long as
// `question_` has not changed in between.
std::array<std::string, 5> bookQuestion::questionSounds() const {
    const auto& [first, second, third] = question_.answers;
    return {question_.questionAudio, first, second, third, question_.afterAnswerAudio};
}

void bookQuestion::loadAllEffect() {
    for (const std::string& name : questionSounds()) audio::preloadEffect(data().file(name));
}

void bookQuestion::unLoadAllEffect() {
    for (const std::string& name : questionSounds()) audio::unloadEffect(data().file(name));
}

void bookQuestion::setTTF() {
    questionLabel_->setText(question_.text);
    ttfToFit(*questionLabel_, kMaxQuestionText);

    // Names are drawn from a copy, so each answer lands on exactly one board, in random order, and
    // `question_` stays whole.
    std::vector<std::string> names(question_.answers.begin(), question_.answers.end());
    for (const Answer& answer : answers_) {
        answer.label->setText(reading::wordOf(reading::takeAtRandom(names)));
        ttfToFit(*answer.label, kMaxAnswerText);
    }
}

void bookQuestion::widthAndPositionToFit() {
    // A label shown 1500 wide asks for a board of 1600. One of 600 asks for 700 and gets the
    // minimum of 1187.
    questionBoard_->setScaleX(std::max(kMinQuestionBoard, boardWidthFor(*questionLabel_)) / questionBoard_->width());
    questionHolder_->setPosition(percent(kQuestionPlace) + kAbove);

    float answerWidth = kMinAnswerBoard;
    // All three boards take the width that the widest label needs: labels of 400, 650 and 500 make
    // each board 750 wide.
    for (const Answer& answer : answers_) answerWidth = std::max(answerWidth, boardWidthFor(*answer.label));

    // Equal gaps: left of the picture, between it and the boards, and right of them.
    const float pictureWidth = picture_->width() * fit();
    const float boardWidth = answerWidth * fit();
    // At a width of 1920 with a picture of 600 and boards of 750, each gap is 570 / 3 = 190. The
    // picture is then centred at 490 and the boards at 1355.
    const float gap = (width() - pictureWidth - boardWidth) / 3;

    pictureTarget_ = {gap + pictureWidth / 2, percent(0, kPictureRow).y};
    picture_->setPosition(pictureTarget_ + kAside);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        Answer& answer = answers_[i];
        answer.board->setScaleX(answerWidth / answer.board->width());
        answer.target = {width() - gap - boardWidth / 2, percent(0, kAnswerRows[i]).y};
        answer.holder->setPosition(answer.target + kBelow);
    }
    markOffset_ = {0.45F * boardWidth, 0};
}

// Starts all sequences at once and keeps them in step by delays alone. The question and picture
// slide in after 0.5 seconds and the recording follows; the answers wait for it and then speak one
// after the other. A changed delay or slide time shifts one sequence against the others.
void bookQuestion::qBegin() {
    const std::string questionAudio = data().file(question_.questionAudio);
    // Even when the clip's length is 0, the first answer waits 0.6 + 1.5 = 2.1 seconds.
    const float questionLength = std::max(kSlideTime, clipLength(questionAudio));
    const auto& [first, second, third] = answers_;
    std::array lengths{clipLength(wordAudio(first)), clipLength(wordAudio(second)), clipLength(wordAudio(third))};
    logDebug("{:f}----{:f}----{:f}", lengths[0], lengths[1], lengths[2]);
    // A clip shorter than the overlap would otherwise give a negative pause.
    for (float& length : lengths) length = std::max(0.0F, length - kWordOverlap);
    logDebug("{:f}----{:f}----{:f}", lengths[0], lengths[1], lengths[2]);

    questionHolder_->run(act::sequence(act::delay(0.5F), callPlayEffect(kQuestionInSound),
                                       slideTo(percent(kQuestionPlace)), callPlayBackMusic(questionAudio)));
    picture_->run(act::sequence(
        act::delay(0.5F), act::together(slideTo(pictureTarget_), act::easeBackOut(act::scaleTo(kSlideTime, fit())))));

    const auto arriveAndSpeak = [this](const Answer& answer, float pause) {
        return act::sequence(slideTo(answer.target), act::delay(pause), callPlayBackMusic(wordAudio(answer)), pulse());
    };
    first.holder->run(
        act::sequence(act::delay(questionLength + 1.5F), callPlayEffect(kAnswersInSound), arriveAndSpeak(first, 0.2F)));
    // Counted from `questionLength`, the first word starts at 1.5 + 0.6 + 0.2 = 2.3 seconds. The
    // later start and the extra 0.1 here bring the second to 2.3 + `lengths[0]`, and the third
    // comes to 2.3 + both lengths. Clips of 1.0 and 0.8 seconds, cut to 0.85 and 0.65, give starts
    // at 2.3, 3.15 and 3.8.
    second.holder->run(act::sequence(act::delay(questionLength + 1.6F), arriveAndSpeak(second, lengths[0] + 0.1F)));
    // The third sequence is the longest, so touch opens once all the boards are at rest.
    third.holder->run(act::sequence(act::delay(questionLength + 1.7F), arriveAndSpeak(third, lengths[0] + lengths[1]),
                                    [this] { openTouch(); }));
}

void bookQuestion::touched(Vec2 point) {
    const auto answer = std::ranges::find_if(answers_, [point](const Answer& candidate) {
        return myWorldBoundingBox(*candidate.board).contains(point) && !candidate.isMarked();
    });
    // A tap beside the boards or on a marked one changes nothing, and touch stays open.
    if (answer == answers_.end()) return;

    // Closed before any animation starts, so a second tap cannot start another. `refuse` opens it
    // again; after `praise` it stays closed until the next entrance is over.
    closeTouch();
    // The picture's file name decides: for "cat.png" the right board is the one that reads "cat".
    // Both sides have passed through `wordOf`, so their extensions may differ.
    if (answer->label->text() == reading::wordOf(question_.picture)) {
        praise(*answer);
    } else {
        refuse(*answer);
    }
}

void bookQuestion::praise(const Answer& answer) {
    audio::playEffect(wordAudio(answer));
    picture_->run(pulse());
    answer.board->setPicture(kRightBoard, std::nullopt);

    const std::string afterAnswer = data().file(question_.afterAnswerAudio);
    // The exit waits for the whole closing clip and another half second.
    answer.holder->run(act::sequence(callPlayEffect(kRightSound), pulse(), showMark(answer.rightMark), act::delay(0.5F),
                                     callPlayBackMusic(afterAnswer), act::delay(clipLength(afterAnswer) + 0.5F),
                                     [this] { qEnd(); }));
}

void bookQuestion::refuse(const Answer& answer) {
    // Two swings of 0.1 seconds end at -8 degrees, so a further turn has to bring the board back
    // to 0.
    auto rock = act::repeat(act::sequence(act::rotateTo(0.05F, 8), act::rotateTo(0.05F, -8)), 2);
    answer.holder->run(act::sequence(callPlayEffect(kWrongSound), std::move(rock), act::rotateTo(0.1F, 0),
                                     showMark(answer.wrongMark), [this] { openTouch(); }));
}

// The picture is gone after 0.15 seconds and the rest move for 0.2. Only the last holder's
// sequence carries the callback, so the next round is started once.
void bookQuestion::qEnd() {
    audio::playEffect(kQuestionOutSound);
    picture_->run(act::together(act::scaleTo(0.15F, 0), act::moveBy(0.15F, kAside)));
    questionHolder_->run(act::moveTo(0.2F, percent(kQuestionPlace) + kAbove));
    const auto& [first, second, third] = answers_;
    first.holder->run(act::moveBy(0.2F, kBelow));
    second.holder->run(act::moveBy(0.2F, kBelow));
    third.holder->run(act::sequence(act::moveBy(0.2F, kBelow), [this] { nextLevel(); }));
}

// Puts the nodes back to their plain state, then either finishes or loads the next question into
// them. Marks and the coloured board would otherwise carry over into the next round.
void bookQuestion::nextLevel() {
    // Must come before `analyzeJson`, which overwrites the names of the sounds to release.
    unLoadAllEffect();
    questionHolder_->stopActions();
    picture_->stopActions();
    for (const Answer& answer : answers_) {
        answer.holder->stopActions();
        answer.board->setPicture(kBoard, std::nullopt);
        answer.rightMark->setVisible(false);
        answer.wrongMark->setVisible(false);
    }
    if (level_ == kQuestions) return finish();

    ++level_;
    const bool found = analyzeJson(data().dataFile());
    const std::string picture = data().file(question_.picture);
    // The new picture is set before `threeStep`, which uses its width for the gaps. When the entry
    // itself was not found, the picture name is empty and the message shows only the folder.
    if (!found || !picture_->setPicture(picture)) return leaveWithError(picture + " not found");
    threeStep();
    // With the 0.5 second delay in `qBegin`, the next question starts to slide in after 0.7
    // seconds.
    after(0.2F, [this] { qBegin(); });
}

// Ends at `fit()` and not at 1, so it suits only nodes that rest at that scale: the picture and
// the holders.
ActionPtr bookQuestion::pulse() const {
    return act::sequence(act::scaleTo(0.2F, 1.3F * fit()), act::scaleTo(0.2F, fit()));
}

ActionPtr bookQuestion::showMark(Sprite* mark) const {
    return act::call([this, mark] {
        // Placed when it is shown, because the offset follows the board width of the round.
        mark->setPosition(markOffset_);
        mark->setVisible(true);
    });
}

// The base class's `callPlayEffect` reaches this override, so effects played through its actions
// are logged first.
void bookQuestion::calledPlayEffect(const std::string& path) const {
    logDebug("--播音效了吗{}--", path);
    ReadingGame::calledPlayEffect(path);
}

ActionPtr bookQuestion::callPlayBackMusic(std::string path) {
    // The action owns its copy of the path, so the caller's string may be gone when it runs.
    return act::call([path = std::move(path)] { calledPlayBackMusic(path); });
}

}  // namespace zorbi
