/*
 * Runs the question game on the loading screen: tiles with words below, the robot's board above.
 * Each accepted tap narrows the endings that are still possible, and a complete one starts a timer
 * that clears the tiles and shows the result. The game has to be drawn before the board is built,
 * because the board shows its face and question. If the draw fails, an empty game stands in.
 */
#include "loading/QJLoadingSpellSentence.h"

#include <algorithm>

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kClick = "res/loading/click.mp3";
constexpr float kTextSize = 80;
constexpr float kBoardMargin = 55;
constexpr Rect kBoardMiddle{200, 200, 601.333F, 279};

constexpr const char* kEndingTimer = "onceUpdate";
constexpr float kPauseBeforeEnding = 0.3F;
/// How long the child has to go on from a complete answer to a longer one.
constexpr float kTimeToGoOn = 1;

std::string loadingFile(const std::string& name) { return AppSession::get().loadingPath + name; }

}  // namespace

QJLoadingSpellSentence::QJLoadingSpellSentence() : LoadingScreen({.sourceFile = "QJLoadingSpellSentence.cpp"}) {
    preloadGameSound(kClick);
    getInfo();
    addRobotBoard();
    rest();
}

void QJLoadingSpellSentence::rest() { board().deal(game_.tileWords, kTextSize); }

void QJLoadingSpellSentence::getInfo() {
    try {
        game_ = AskGame::draw(files::readPropertyList(loadingFile("loading.plist")));
    } catch (const std::exception& failure) {
        // The board stays empty, and the lesson loads all the same.
        logError("no question game in the loading data: {}", failure.what());
    }
}

void QJLoadingSpellSentence::addRobotBoard() {
    const Rect tiles = board().upperRow();
    const auto screen = add(NinePatch::orEmpty("res/loading/screen.png", kBoardMiddle),
                            {.at = Vec2{width() / 2, (height() + tiles.top()) / 2}});
    screen->setSize({tiles.width, screen->height()});
    const Rect box = screen->boundingBox();

    face_ = add(game_.face.empty() ? make<Sprite>() : Sprite::orEmpty(loadingFile(game_.face)),
                {.at = Vec2{box.x + kBoardMargin, box.top() - kBoardMargin}, .anchor = anchor::topLeft});
    // Lined up with the middle of the face, which therefore has to be placed first.
    addStatusLabel({.at = Vec2{box.right() - kBoardMargin, face_->boundingBox().centre().y}, .anchor = anchor::right});

    sentence_ = add(Label::create("", {.font = res::kSystemFont, .size = kTextSize, .color = kLoadingInk}),
                    {.at = box.centre()});
    sentenceRoom_ = 0.85F * box.width;
    setSentence(game_.question);
}

void QJLoadingSpellSentence::setSentence(const std::string& text) {
    sentence_->setText(text);
    // Fitted after every change, since each text has its own width.
    PersonalApi::labelFitAppointWidth(sentence_, sentenceRoom_);
}

void QJLoadingSpellSentence::tileTapped(Tile& tile) {
    if (tile.isFree() || tile.isFound()) return;
    const auto ruledOut = [&](const AskGame::Ending& ending) {
        // The length is tested first, so that the index never runs past the end of a shorter
        // answer.
        return ending.words.size() <= step_ || ending.words[step_] != tile.text();
    };
    // A wrong word changes nothing and does not stop a pending ending. This also holds when there
    // are no endings, as all_of is true for an empty list.
    if (std::ranges::all_of(game_.endings, ruledOut)) return;

    std::erase_if(game_.endings, ruledOut);
    stopTimer(kEndingTimer);
    audio::playEffect(kClick);
    tile.markFound();
    ++step_;

    const auto isComplete = [this](const AskGame::Ending& ending) { return ending.words.size() == step_; };
    // Searched from the back, so among several complete endings with the same words the last in
    // the list wins.
    const auto complete = std::find_if(game_.endings.rbegin(), game_.endings.rend(), isComplete);
    if (complete == game_.endings.rend()) return;
    const bool mayGoOn = !std::ranges::all_of(game_.endings, isComplete);
    if (!mayGoOn) board().stopTaps();
    startTimer(kEndingTimer, mayGoOn ? kTimeToGoOn : kPauseBeforeEnding,
               [this, ending = *complete] { onceUpdate(ending); });
}

void QJLoadingSpellSentence::onceUpdate(const AskGame::Ending& ending) {
    board().stopTaps();
    board().clear();
    if (game_.asker == AskGame::Asker::Robot) {
        showUserAnswer(ending.text);
    } else {
        showRobotAnswer(ending.text, loadingFile(ending.face));
    }
    // Stopped last, because ending refers to the copy that the timer's callback holds.
    stopTimer(kEndingTimer);
}

void QJLoadingSpellSentence::showUserAnswer(const std::string& text) {
    face_->run(act::fadeOut(0.1F));
    // The text is changed while it is invisible. The step takes its own copy, as it runs after the
    // timer and its ending may be gone.
    sentence_->run(act::sequence(
        act::fadeOut(0.05F), [this, text] { setSentence(text); }, act::fadeIn(0.05F)));
}

void QJLoadingSpellSentence::showRobotAnswer(const std::string& text, const std::string& facePath) {
    setSentence(text);
    face_->setPicture(facePath);
    for (Node* part : std::initializer_list<Node*>{sentence_, face_}) {
        // Both parts start invisible, so the new text and face appear together.
        part->setOpacity(0);
        part->run(act::fadeIn(0.3F));
    }
}

}  // namespace zorbi
