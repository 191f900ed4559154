/*
 * Loads the lesson's list, offers to resume a saved run, and then shows one page after another
 * until the result screen. The tally holds the current position, so moving on means advancing the
 * tally and calling changePage, which opens whatever item is then current. Pages report back
 * through the RunControl methods. Two flags guard the flow: mayGoOn_, which pages may set, and
 * betweenPages_, which belongs to the scene alone.
 */
#include "homework/QJSC_HomeWorkScene.h"

#include <memory>
#include <utility>

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "homework/CloseLayer.h"
#include "homework/PageSlide.h"
#include "homework/ResumeOverlay.h"
#include "homework/SpeechPassRule.h"
#include "interface/QJInterface.h"
#include "result/QJAccountLayer.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kSourceFile = "QJSC_HomeWorkScene.cpp";
constexpr const char* kQuestionTimer = "updateGameTimeStatistics";
constexpr const char* kCloseOverlayName = "closeLayer";
constexpr const char* kResumeOverlayName = "colorBL";

constexpr int kModelWithoutResume = 1;
constexpr Vec2 kSongGravity{0, -1000};

constexpr int kPageTag = 1;
// The pages and both overlays are children of this layer, so their z values compete with each
// other. The result screen is added to the layer's parent, and its z counts there.
constexpr int kPageZ = 1;
constexpr int kLeadPageZ = 2;
constexpr int kCloseOverlayZ = 999;
constexpr int kResultZ = 1000;
constexpr int kResumeOverlayZ = 10000;

// Throws SetupError when the "data" list, an item's style or the paper id is missing. A missing
// topic id or sound list is tolerated. It has to run inside the guarded build of createScene,
// which then returns null.
HomeWorkList readList() {
    const ValueMap root = files::readPropertyList(PersonalApi::getGamePath(res::kHomeWorkList));
    if (!valueOrNull(root, "data").isList()) throw SetupError({kSourceFile, "createScene"}, "key-data not found!");

    HomeWorkList list;
    for (const Value& item : root.at("data").asList()) {
        if (!item.isMap() || !item.asMap().contains("style")) {
            throw SetupError({kSourceFile, "createScene"}, "key-style not found!");
        }
        list.items.push_back({.style = item.at("style").asString(),
                              .topicId = valueOrNull(item.asMap(), "topic_id").asString(),
                              .question = item.asMap()});
    }

    if (!root.contains("paperId")) throw SetupError({kSourceFile, "init"}, "key-data|paperId not found!");
    list.paperId = root.at("paperId").asString();
    if (const Value& sounds = valueOrNull(root, "audioname"); sounds.isList()) list.sounds = asStrings(sounds);
    return list;
}

}  // namespace

Ref<Scene> QJSC_HomeWorkScene::createScene() {
    Ref<Scene> scene;
    const auto build = [&scene] {
        HomeWorkList list = readList();
        scene = list.hasSong() ? Scene::createWithPhysics(kSongGravity) : Scene::create();
        scene->add(ColorLayer::create(kOffWhite), {.z = -1});
        // Pages look the run up in the running scene by this node name, so it must match the one
        // used in QJ_HWBaseLayer::setUp.
        scene->add(make<QJSC_HomeWorkScene>(std::move(list)), {.name = ScoreDisplay::kNodeName});
    };
    return runGuarded({kSourceFile, "createScene"}, build) ? scene : nullptr;
}

QJSC_HomeWorkScene::QJSC_HomeWorkScene(HomeWorkList list)
    : list_(std::move(list)),
      frame_(
          *this, [this] { menuCloseCallback(); }, [this] { menuNextCallback(); }),
      star_(*this, frame_.jar()),
      scoreBoard_(*this) {
    seedRandomFromMilliseconds();
}

QJSC_HomeWorkScene::~QJSC_HomeWorkScene() {
    for (const std::string& sound : list_.sounds) audio::unloadEffect(PersonalApi::getGamePath(sound));
    QJInterface::sbc_delloc();
    textures::dropUnused();
}

void QJSC_HomeWorkScene::onEnter() {
    listenToKeys([this](int /*keyCode*/) {
        if (acceptsRequests()) QJInterface::clickBackToAppController();
    });
    readProgressData();
}

void QJSC_HomeWorkScene::onExit() {
    audio::stopAll();
    QJInterface::sbc_delloc();
}

std::optional<ResumeFile> QJSC_HomeWorkScene::resumeFile() const {
    if (AppSession::get().getModel() == kModelWithoutResume) return std::nullopt;
    return ResumeFile(QJInterface::getUserId(), list_.paperId);
}

void QJSC_HomeWorkScene::readProgressData() {
    const std::optional<ResumeFile> file = resumeFile();
    checkProgressDataFileCallBack(file ? file->read(list_.itemIds()) : std::nullopt);
}

void QJSC_HomeWorkScene::checkProgressDataFileCallBack(const std::optional<ResumePoint>& saved) {
    if (saved) {
        tally_ = RunTally(*saved);
        // The saved item is an index from zero: a run saved at index 3 is offered as item 4.
        initROrCView(saved->item + 1);
    } else {
        doHomeWork();
    }
}

void QJSC_HomeWorkScene::initROrCView(int itemNumber) {
    const auto onContinue = [this] { continueProgress(); };
    const auto onRestart = [this] { restart(); };
    add(make<ResumeOverlay>(itemNumber, onContinue, onRestart), {.z = kResumeOverlayZ, .name = kResumeOverlayName});
}

void QJSC_HomeWorkScene::continueProgress() {
    child(kResumeOverlayName)->removeFromParent();
    doHomeWork();
}

void QJSC_HomeWorkScene::restart() {
    // The tally must be cleared before continueProgress, because opening an item reads its
    // position from there.
    tally_ = RunTally();
    if (const std::optional<ResumeFile> file = resumeFile()) file->remove();
    continueProgress();
}

void QJSC_HomeWorkScene::quitToSaveProgressData() const {
    if (const std::optional<ResumeFile> file = resumeFile()) file->write(tally_.resumePoint());
}

void QJSC_HomeWorkScene::updateQuestionStyle() {
    judgeDeduction_ = 0;
    // The argument is evaluated before the tally moves, so it describes the item being left, not
    // the one that comes next.
    tally_.nextItem(getQuestionDate().isQuestion());
    frame_.hideNext();
    changePage();
}

// Does not advance the tally, so changePage opens the same list item afresh. The judge deduction
// is kept too, unlike in updateQuestionStyle.
void QJSC_HomeWorkScene::backToSelectRoleGame() {
    star_.hideStarAction();
    frame_.fadeNextOut();
    changePage();
}

void QJSC_HomeWorkScene::changePage() {
    // Set first, so that stars and button presses are refused while the pages change. Stopping the
    // actions also cancels a slide still under way, together with its closing callback; its pages
    // are still children and are gathered again below.
    betweenPages_ = true;
    stopActions();

    // There are two while a role chooser hands over to its role-play.
    std::vector<Ref<Node>> outgoing;
    for (const Ref<Node>& node : children()) {
        if (auto* page = dynamic_cast<QJ_HWBaseLayer*>(node.get())) {
            page->leave();
            outgoing.push_back(node);
        }
    }
    audio::stopAll();

    const Ref<QJ_HWBaseLayer> incoming = openItem(PageSlide::kTime);
    // Without a new page the old ones stay in place, and betweenPages_ stays true, so the next and
    // close buttons remain dead.
    if (!incoming) return;
    run(act::sequence(std::make_unique<PageSlide>(*incoming, outgoing), [this, outgoing] {
        for (const Ref<Node>& page : outgoing) page->removeFromParent();
        // A page that dies drops unused textures too, but its own sprites still hold theirs then.
        after(0, textures::dropUnused);
        betweenPages_ = false;
        // Each arrived page starts with permission to go on; a page that wants to hold the child
        // back has to withdraw it afterwards.
        mayGoOn_ = true;
        if (!isOnLeadPage()) frame_.showAll();
    }));
}

Ref<QJ_HWBaseLayer> QJSC_HomeWorkScene::openItem(float delay) {
    frame_.updateProgress(tally_.progress(), list_.questionCount());
    frame_.setNextLook(getQuestionDate().style == style::kSong ? RunFrame::NextLook::Skip : RunFrame::NextLook::Grey);
    if (getQuestionDate().style == style::kEnd) {
        showResult();
        return nullptr;
    }

    // Counts whole seconds for this page alone, the slide included. finishedQuestionCallBack reads
    // the count.
    secondsOnItem_ = 0;
    stopTimer(kQuestionTimer);
    startTimer(kQuestionTimer, 1, [this] { ++secondsOnItem_; });

    const Ref<QJ_HWBaseLayer> page = getCurLayer(delay);
    if (!page) {
        showErrorAndLeave();
        return nullptr;
    }
    if (isOnLeadPage()) frame_.hideAll();
    return add(page, {.z = isOnLeadPage() ? kLeadPageZ : kPageZ, .tag = kPageTag, .name = kPageName});
}

Ref<QJ_HWBaseLayer> QJSC_HomeWorkScene::getCurLayer(float delay) {
    const HomeWorkList::Item& item = getQuestionDate();
    const PageKind* kind = findPageKind(item.style);
    if (!kind) {
        setErrorText({kSourceFile, "getCurLayer"}, fmt::format("style-{} not found!", item.style));
        return nullptr;
    }
    // For other kinds nothing is added here; a page can add its own number through setStarCount.
    if (kind->stars == StarsPossible::One) tally_.addStarsPossible(1);
    return kind->create(item.question, delay);
}

void QJSC_HomeWorkScene::showResult() {
    betweenPages_ = true;
    frame_.hideNext();
    // The overlay may still be open when the run ends, and its callbacks must not outlive that
    // moment.
    deleteCloseLayer();

    // The session gets the star counts and the paper id before the result screen is created.
    AppSession& session = AppSession::get();
    session.setAllStarCount(tally_.starsPossible());
    session.setHaveStarCount(tally_.starsEarned());
    session.setPaperID(list_.paperId);
    if (const auto screen = QJAccountLayer::create({.paperId = list_.paperId, .question = tally_.answered()})) {
        parent()->add(screen, {.z = kResultZ, .tag = kPageTag, .name = UploadReceiver::kNodeName});
    } else {
        showErrorAndLeave();
    }
}

void QJSC_HomeWorkScene::finishedQuestionCallBack(const std::vector<int>& wrongTries) {
    // Reads the current item's topic id, so a page must report before it asks for the next item.
    tally_.record(getQuestionDate().topicId, secondsOnItem_, wrongTries);
}

void QJSC_HomeWorkScene::showStarAction(Vec2 position, bool turnYellow) {
    // A refused star is neither shown nor counted, and leaves the next button as it was.
    if (betweenPages_ || !mayGoOn_) return;
    if (turnYellow) frame_.setNextLook(RunFrame::NextLook::Yellow);
    tally_.earnStar();
    star_.show(position);
}

void QJSC_HomeWorkScene::nextBtnChangeAndCanTouch() {
    mayGoOn_ = true;
    frame_.setNextLook(RunFrame::NextLook::Yellow);
}

void QJSC_HomeWorkScene::showScroe(float score) {
    // The deduction lowers the mark handed to the board: with a deduction of 10 it lies 10 below
    // kFirstMark.
    scoreBoard_.show(score, SpeechPassRule::kFirstMark - judgeDeduction_);
}

bool QJSC_HomeWorkScene::acceptsRequests() const {
    return mayGoOn_ && !betweenPages_ && !AppSession::get().recordingBusy;
}

void QJSC_HomeWorkScene::menuNextCallback() {
    if (!acceptsRequests()) return;
    star_.hideStarAction();
    updateQuestionStyle();
    // Must follow updateQuestionStyle, since isOnLeadPage then speaks of the new item.
    star_.resetJar(!isOnLeadPage());
}

void QJSC_HomeWorkScene::menuCloseCallback() {
    // A second press while the question is already open does nothing.
    if (!acceptsRequests() || child(kCloseOverlayName)) return;
    add(CloseLayer::create([this] { menuCloseCallBackFunction(); }, [this] { deleteCloseLayer(); }),
        {.z = kCloseOverlayZ, .name = kCloseOverlayName});
}

void QJSC_HomeWorkScene::deleteCloseLayer() {
    if (Node* overlay = child(kCloseOverlayName)) overlay->removeFromParent();
}

void QJSC_HomeWorkScene::menuCloseCallBackFunction() {
    // The progress is written before control goes back to the app.
    quitToSaveProgressData();
    QJInterface::clickBackToAppController();
}

}  // namespace zorbi
