#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"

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
    logDebug("-----{}", paper::lessonFile(""));
    paper_ = Paper::getInfo(files::readPropertyList(paper::listFile()));
    becomeLive();
}

void QJ_1802LHSceneLayer::addGame() {
    float nextX = 0;
    if (Node* departing = currentPage()) {
        nextX = departing->x() + visibleSize().width;
        departing->setName("old");
    }
    // The speaking item starts the speech engine again for itself.
    QJInterface::sbc_delloc();

    const PageFactory createPage = findPageFactory(paper_.currentItem().style);
    if (!createPage) {
        logDebug("找不到对应的游戏类型 返回");
        showErrorAndLeave({kFile, "addGame", 154}, "找不到对应的游戏类型");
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
        picture->setScaleX(paper::fitWidth() / picture->width());
    }
    run(act::sequence(act::delay(kPauseBeforeSlide), act::moveBy(kSlideTime, {-visibleSize().width, 0}),
                      [this, picture] {
                          child("old")->removeFromParent();
                          if (picture) picture->setScaleX(picture->scaleY());
                      }));
}

void QJ_1802LHSceneLayer::askToQuit() {
    parent()->child<QJ_1802LHCloseHint>(QJ_1802LHCloseHint::kNodeName)->open(*currentPage());
}

void QJ_1802LHSceneLayer::timeOver() {
    PersonalApi::pauseAll(currentPage());
    audio::stopAll();
    parent()->child<QJ_1802LHTimeOverHint>(QJ_1802LHTimeOverHint::kNodeName)->open([this] { uploadAtTimeOver(); });
}

void QJ_1802LHSceneLayer::uploadAtTimeOver() {
    QJInterface::sbc_delloc();
    if (paper_.results().empty()) {
        QJInterface::clickBackToAppController();
    } else {
        QJInterface::uploadingGrade(paper_.paperId(), paper_.secondsUsed(), paper_.resultsAtTimeOver());
    }
}

}  // namespace zorbi
