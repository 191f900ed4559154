/*
 * Waits for the paper's files, then builds the paper and counts down to its first page. A frame
 * timer polls the session until the download is complete or the network is lost. On success a
 * sequence shows the paper's time, adds the scene layer and plays the countdown, after which
 * finish() removes this screen and lets the page run. firstPage_ ties these steps together:
 * addSceneLayer() pauses that page, and finish() resumes it.
 */
#include "QJ_201802NewExercise/QJ_1802LHLoading.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "app/AppSession.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHLoading.cpp";
constexpr Color kOrange{253, 179, 43};

}  // namespace

QJ_1802LHLoading::QJ_1802LHLoading() {
    backgroundLayer_ = add(ColorLayer::create(paper::kBackground));
    frameBoard_ = backgroundLayer_->add(paper::screenBorder());
    getInfo();
    // The first page waits behind this screen, and its buttons are not paused with it.
    swallowTouches();
}

void QJ_1802LHLoading::getInfo() {
    const float fit = fitFactor();
    readyLabel_ =
        add(Label::create("Are you ready?", {paper::kFont, 100, kOrange}), {.at = percent(50, 65), .scale = fit});
    countdownIcon_ = add(Sprite::orEmpty(paper::fixedFile("icon_daojishi.png")), {.at = percent(50, 50), .scale = fit});
    loadingLabel_ = add(Label::create("loading...0%", {paper::kFont, 55, {167, 167, 167}}),
                        {.at = percent(50, 40) - Vec2{0, 20}, .scale = fit});

    floorSprite_ = add(Sprite::orEmpty(paper::fixedFile("loadFloor.png")),
                       {.at = percent(50, 55), .scale = 1.6F * fit, .opacity = 0});
    // Lets the board's opacity carry over to the time and the count on it, so that fading the
    // board alone shows or hides all three.
    floorSprite_->setCascadeOpacity(true);
    paperTimeLabel_ = floorSprite_->add(Label::create("共00:00", {paper::kSystemFont, 60, {144, 144, 144}}),
                                        {.at = paper::pointOf(*floorSprite_, {50, 70})});
    countdownLabel_ = floorSprite_->add(Label::create("3", {paper::kFont, 200, kOrange}),
                                        {.at = paper::pointOf(*floorSprite_, {50, 30})});
}

void QJ_1802LHLoading::onEnterFinished() {
    startFrameTimer("update", [this](float) { update(); });
}

void QJ_1802LHLoading::update() {
    const AppSession& session = AppSession::get();
    loadingLabel_->setText(fmt::format("loading...{}%", session.getZipProgress()));

    // Full progress alone is not enough, the file must be there too; until then the polling goes
    // on. The network only matters while this fails, so a finished download starts the paper even
    // offline.
    if (session.getZipProgress() == 100 && session.getFileIsExist()) {
        // The timer must stop before anything else, or the next frame would start the same
        // sequence again.
        stopTimers();
        if (!runGuarded({kFile, "update"}, [this] { showPaperTime(); })) return showErrorAndLeave();
        run(act::sequence(
            act::delay(2), [this] { addSceneLayer(); }, act::delay(1), [this] { playIntro(); }));
    } else if (!session.getNet()) {
        stopTimers();
        audio::stopEffects();
        leaveForLostNetwork();
    }
}

void QJ_1802LHLoading::showPaperTime() {
    logDebug("aaaaaaa-------{}", paper::listFile());
    const ValueMap root = files::readPropertyList(paper::listFile());
    paper::requireKeys(root, {"paperTime"}, {kFile, "update"});
    // The value is shown as whole minutes: 20 gives "共20:00".
    paperTimeLabel_->setText(fmt::format("共{}:00", root.at("paperTime").asInt()));
}

void QJ_1802LHLoading::addSceneLayer() {
    if (const auto sceneLayer = QJ_1802LHSceneLayer::create()) {
        firstPage_ = parent()->add(sceneLayer, {.z = 1, .name = "ls"})->currentPage();
    } else {
        showErrorAndLeave();
    }

    if (firstPage_) {
        // Keeps the page still under the countdown until finish() lets it go.
        firstPage_->setPaused(true);
    } else {
        // Ends the sequence from update() that called this, so playIntro() does not follow and
        // finish() is not reached without a page.
        stopActions();
    }
}

void QJ_1802LHLoading::playIntro() {
    constexpr float kIntroTime = 0.5F;
    backgroundLayer_->run(act::together(act::tintTo(kIntroTime, kBlack), act::fadeTo(kIntroTime, 230)));
    for (Node* waiting : std::initializer_list<Node*>{frameBoard_, readyLabel_, countdownIcon_, loadingLabel_}) {
        waiting->run(act::fadeOut(kIntroTime / 5));
    }
    floorSprite_->run(act::fadeIn(kIntroTime));

    countdownLabel_->setOpacity(0);
    countdownLabel_->setScale(5);
    // The "3" is on show for 1 second after the 0.5 of the intro, "2" and "1" take 0.1 + 0.2 + 1 =
    // 1.3 each and "Go" takes 0.8, so finish() comes about 4.9 seconds after the start.
    countdownLabel_->run(act::sequence(
        act::delay(kIntroTime), [this] { countdownLabel_->setOpacity(255); },
        act::together(act::scaleTo(0.1F, 1), act::delay(1)), countTo("2", 3, 1), countTo("1", 3, 1),
        countTo("Go", 2, 0.5F), [this] { finish(); }));
}

// The text changes at the peak of the swell, and the new one then springs back to normal size. It
// is moved into the step because the action runs after this call has returned.
ActionPtr QJ_1802LHLoading::countTo(std::string text, float swell, float hold) {
    return act::sequence(
        act::scaleTo(0.1F, swell), [this, text = std::move(text)] { countdownLabel_->setText(text); },
        act::easeBackOut(act::scaleTo(0.2F, 1)), act::delay(hold));
}

void QJ_1802LHLoading::finish() {
    constexpr float kFadeTime = 0.2F;
    backgroundLayer_->run(act::fadeOut(kFadeTime));
    // The page resumes only after the board has faded out, so nothing on it starts while it is
    // still covered.
    floorSprite_->run(act::sequence(act::together(act::fadeOut(kFadeTime), act::scaleTo(kFadeTime, 3)), [this] {
        removeFromParent();
        firstPage_->setPaused(false);
    }));
}

}  // namespace zorbi
