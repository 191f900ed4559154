/*
 * Reads the paper's list, then runs its pages one by one and hands the grades to QJInterface.
 * init() fills paper_, onEnterFinished() brings in the first page, and each nextGame() advances
 * the paper and slides the next page in, or uploads when none is left. Pages are found by name:
 * "new" is the current one, "old" the one that leaves. When the time is up, timeOver() uploads by
 * a path of its own.
 */
#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"

#include <algorithm>
#include <limits>

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/QJ_1802LHCloseHint.h"
#include "QJ_201802NewExercise/QJ_1802LHLoading.h"
#include "QJ_201802NewExercise/QJ_1802LHTimeOverHint.h"
#include "QJ_201802NewExercise/StyleTable.h"
#include "app/PersonalApi.h"
#include "interface/QJInterface.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHSceneLayer.cpp";
constexpr float kPauseBeforeSlide = 1;
constexpr float kSlideTime = 0.5F;
/// In minutes; the seconds of a longer one could not be counted.
constexpr int kLongestPaper = std::numeric_limits<int>::max() / 60;

PaperEntry readEntry(const ValueMap& keys) {
    paper::requireKeys(keys, {"style"}, {kFile, "getInfo"});
    PaperEntry entry{.style = keys.at("style").asString(), .keys = keys};
    logDebug("游戏类型---{}", entry.style);
    if (keys.contains("topic_id")) entry.topicId = keys.at("topic_id").asString();
    return entry;
}

Node* pictureOf(const Node& page) {
    const Node* content = page.child("fitLayer");
    return content ? content->child("imgShow") : nullptr;
}

}  // namespace

Ref<Scene> QJ_1802LHSceneLayer::scene() {
    Director::get().setDesignSize(kPortraitDesign);
    auto scene = Scene::create();
    scene->setName("QJ_1802LHSceneLayer");
    scene->add(QJ_1802LHLoading::create(), {.z = 10});
    scene->add(QJ_1802LHCloseHint::create(), {.z = 1000});
    scene->add(QJ_1802LHTimeOverHint::create(), {.z = 1001});
    return scene;
}

Ref<QJ_1802LHSceneLayer> QJ_1802LHSceneLayer::create() { return makeGuarded<QJ_1802LHSceneLayer>({kFile, "getInfo"}); }

void QJ_1802LHSceneLayer::init() {
    // getInfo() throws on a bad list, so the layer becomes live only with a usable paper.
    paper_ = getInfo();
    becomeLive();
}

Paper QJ_1802LHSceneLayer::getInfo() {
    logDebug("-----{}", paper::lessonFile(""));
    const ValueMap root = files::readPropertyList(paper::listFile());

    paper::requireKeys(root, {"data"}, {kFile, "getInfo"});
    std::vector<PaperEntry> entries;
    for (const Value& entry : root.at("data").asList()) entries.push_back(readEntry(entry.asMap()));

    paper::requireKeys(root, {"paperId"}, {kFile, "getInfo"});
    std::string paperId = root.at("paperId").asString();
    logDebug("-----paperId={}-----", paperId);

    paper::requireKeys(root, {"paperTime"}, {kFile, "getInfo"});
    const int minutes = root.at("paperTime").asInt();
    // With a 32-bit int the limit is 35791394 minutes, which makes 2147483640 seconds; one minute
    // more would overflow. Zero is accepted.
    if (minutes < 0 || minutes > kLongestPaper) throw SetupError({kFile, "getInfo"}, "paperTime out of range");

    // Refused now, or the child would do all the work and the grades would never be uploaded.
    if (std::none_of(entries.begin(), entries.end(), [](const PaperEntry& entry) { return entry.isEnd(); })) {
        throw SetupError({kFile, "getInfo"}, "style(\"End\")not found");
    }
    return {std::move(paperId), minutes, std::move(entries)};
}

void QJ_1802LHSceneLayer::addGame() {
    float nextX = 0;
    if (Node* departing = currentPage()) {
        // The layer itself moves left with each slide, so places keep growing: at a width of 640
        // the pages stand at 0, 640, 1280. The old page is renamed first, so that currentPage()
        // finds the new one, or null if it could not be made.
        nextX = departing->x() + visibleSize().width;
        departing->setName("old");
    }
    // The speaking item starts the speech engine again for itself.
    QJInterface::sbc_delloc();

    const PageFactory createPage = findPageFactory(paper_.currentItem().style);
    if (!createPage) {
        logDebug("找不到对应的游戏类型 返回");
        showErrorAndLeave({kFile, "addGame"}, "找不到对应的游戏类型");
    } else if (const auto page = createPage()) {
        add(page, {.at = Vec2{nextX, 0}, .z = 1, .name = "new"});
        logDebug("还有多少个 {0},   {0}", paper_.itemCount() + 1 - paper_.currentNumber());
    } else {
        showErrorAndLeave();
    }
}

void QJ_1802LHSceneLayer::nextGame() {
    if (paper_.advance()) {
        addGame();
        // Without a page addGame() has already shown the error, and slide() would dereference
        // null.
        if (currentPage()) slide();
        return;
    }
    logDebug("考试时间内全部做完了");
    QJInterface::sbc_delloc();
    logDebug("-----totolTime={}------", paper_.secondsUsed());
    QJInterface::uploadingGrade(paper_.paperId(), paper_.secondsUsed(), paper_.results());
}

void QJ_1802LHSceneLayer::slide() {
    // Until it has arrived, a wide picture would reach into the page before it.
    const Ref<Node> picture = pictureOf(*currentPage());
    if (picture && picture->width() * picture->scaleY() > paper::fitWidth()) {
        // Squeezed in width only: 800 wide at a scale of 1 with room for 640 gets scaleX 0.8.
        // scaleY keeps the old scale, from which the callback restores it.
        picture->setScaleX(paper::fitWidth() / picture->width());
    }
    // Both pages move with the layer, one screen to the left. The old one is removed only
    // afterwards, as it is in view until then.
    run(act::sequence(act::delay(kPauseBeforeSlide), act::moveBy(kSlideTime, {-visibleSize().width, 0}),
                      [this, picture] {
                          child("old")->removeFromParent();
                          if (picture) picture->setScaleX(picture->scaleY());
                      }));
}

void QJ_1802LHSceneLayer::askToQuit() {
    // The pop-ups are children of the scene, beside this layer. A current page must exist, since
    // it is dereferenced.
    parent()->child<QJ_1802LHCloseHint>(QJ_1802LHCloseHint::kNodeName)->open(*currentPage());
}

void QJ_1802LHSceneLayer::timeOver() {
    PersonalApi::pauseAll(currentPage());
    audio::stopAll();
    parent()->child<QJ_1802LHTimeOverHint>(QJ_1802LHTimeOverHint::kNodeName)->open([this] { uploadAtTimeOver(); });
}

void QJ_1802LHSceneLayer::uploadAtTimeOver() {
    QJInterface::sbc_delloc();
    // With no results nothing is uploaded, and the app is called back instead.
    if (paper_.results().empty()) {
        QJInterface::clickBackToAppController();
    } else {
        QJInterface::uploadingGrade(paper_.paperId(), paper_.secondsUsed(), paper_.resultsAtTimeOver());
    }
}

}  // namespace zorbi
