#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/actions/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Caches.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Far longer than any frame that a host draws. A longer step comes from a host that stalled or a clock that jumped:
/// the rest of it is dropped, since a step costs time in proportion to its length.
constexpr double kLongestStep = 2;

/// What a host hands over may be any number at all.
double frameLength(double seconds) { return std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestStep) : 0; }

}  // namespace

Director& Director::get() {
    // Never destroyed: at the end of the process the GL driver and the Java host may already be gone.
    static auto* director = new Director;
    return *director;
}

Director::Director() : scheduler_(std::make_unique<Scheduler>()), touches_(std::make_unique<TouchDispatcher>()) {}
Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) { view_ = std::move(view); }

void Director::setDesignSize(Size size, FitPolicy policy) {
    designSize_ = size;
    policy_ = policy;
}

Size Director::frameSize() const { return view_ ? view_->frameSize() : designSize_; }

Size Director::visibleSize() const {
    const Size frame = frameSize();
    if (policy_ == FitPolicy::FixedWidth) return {designSize_.width, designSize_.width * frame.height / frame.width};
    return {designSize_.height * frame.width / frame.height, designSize_.height};
}

void Director::runScene(Ref<Scene> scene) {
    // A scene whose set-up has ended the engine must not start it again.
    if (ending_ && callbackDepth_ > 0) return releaseLater(scene);
    releaseLater(std::exchange(nextScene_, std::move(scene)));
}

void Director::end() {
    ending_ = true;
    releaseLater(std::exchange(nextScene_, nullptr));
}

bool Director::isRunning() const { return nextScene_ || (scene_ && !ending_); }

void Director::stopFrames() {
    dispatch([this] { touches_->cancelAll(); });
    framesStopped_ = true;
}

void Director::captureScreen(std::string fileName, std::function<void(bool, const std::string&)> done) {
    captures_.push_back({std::move(fileName), std::move(done)});
}

bool Director::launch(Application& application) {
    settle();
    // A host may pause what is left of one run, and never resume it before it starts the next.
    paused_ = framesStopped_ = false;
    application_ = &application;
    View::setSurfaceAttributes(application.surfaceAttributes());
    bool started = false;
    dispatch([&] { started = application.startUp(); });
    return started;
}

void Director::shutDown() {
    dispatch([this] { end(); });
    messageBox::dismiss();
    application_ = nullptr;
    view_.reset();
}

void Director::step(double hostSeconds) {
    const double seconds = frameLength(hostSeconds);
    settle();
    if (framesStopped_) return;
    advanceWallClock(seconds);
    if (paused_) return;
    serveCaptures();

    for (const auto& due : scheduler_->due()) {
        const auto job = due.lock();
        if (!job || job->isOver() || !job->node().isOnStage() || job->node().isPaused()) continue;
        dispatch([&job, seconds] {
            const Ref<Node> node = &job->node();
            const auto endJob = [&] { node->stopJobs([&job](const Job& other) { return &other == job.get(); }); };
            try {
                if (job->advance(seconds)) endJob();
            } catch (...) {
                endJob();  // Or it would fail again on every frame.
                throw;
            }
        });
    }
    readCaptures();
}

void Director::readCaptures() {
    const auto isWaiting = [](const Capture& capture) { return !capture.frame; };
    if (std::ranges::none_of(captures_, isWaiting)) return;
    std::optional<Image> frame;
    dispatch([&] { frame = drawnFrame(); });
    // A frame is large: it is copied only for a second capture asked for in the same step.
    std::vector<Capture*> waiting;
    for (Capture& capture : captures_) {
        if (isWaiting(capture)) waiting.push_back(&capture);
    }
    if (waiting.empty()) return;  // The scene went while the frame was read.
    for (std::size_t i = 1; i < waiting.size(); ++i) waiting[i]->frame = frame;
    waiting.front()->frame = std::move(frame);
}

void Director::serveCaptures() {
    const Weak<Scene> asker = scene_;
    for (Capture& capture : std::exchange(captures_, {})) {
        if (!asker || asker != scene_) return;
        dispatch([&] {
            // One asked for between steps is read only now.
            if (!capture.frame) capture.frame = drawnFrame();
            const std::string path = files::writablePath() + capture.fileName;
            capture.done(capture.frame && capture.frame->savePng(path), path);
        });
    }
}

void Director::paint(Canvas& canvas) {
    if (scene_) scene_->visit(canvas, {});
    if (messageBox::current()) messageBox::paint(canvas, visibleSize());
}

void Director::render() {
    Canvas canvas(visibleSize());
    paint(canvas);
    view_->render(canvas);
}

void Director::draw() {
    if (framesStopped_ || !view_ || !view_->canDraw()) return;
    dispatch([this] {
        render();
        view_->present();
    });
}

std::optional<Image> Director::drawnFrame() {
    if (!view_ || !view_->canDraw()) return {};
    render();
    return view_->readFrame();
}

bool Director::saveScreen(const std::string& path) {
    const auto frame = drawnFrame();
    return frame && frame->savePng(path);
}

void Director::touch(TouchPhase phase, int id, Vec2 location) {
    if (framesStopped_) return;
    if (phase == TouchPhase::Began && messageBox::current()) return messageBox::dismiss();
    if (scene_) dispatch([&] { touches_->handle(*scene_, phase, id, location); });
}

bool Director::isFingerDown(int id) const { return touches_->isDown(id); }

void Director::releaseKey(int keyCode) {
    if (framesStopped_) return;
    if (messageBox::current()) return messageBox::dismiss();
    if (scene_) dispatch([&] { dispatchKey(*scene_, keyCode); });
}

void Director::dispatch(const std::function<void()>& callback) noexcept {
    guarded(callback);
    settle();
}

void Director::guarded(const std::function<void()>& callback) noexcept {
    const auto report = [this](const std::exception& failure) {
        try {
            logError("a callback failed: {}", failure.what());
            if (application_) application_->callbackFailed(failure);
        } catch (...) {
            end();  // The app cannot even report; there is nothing left to run.
        }
    };
    ++callbackDepth_;
    try {
        callback();
    } catch (const std::exception& failure) {
        report(failure);
    } catch (...) {
        report(std::runtime_error("unknown failure"));
    }
    --callbackDepth_;
}

void Director::releaseLater(Ref<Node> node) {
    if (node && callbackDepth_ > 0) released_.push_back(std::move(node));
}

/// Carries out what had to wait until no callback was running. Each step may ask for another.
void Director::settle() noexcept {
    while (callbackDepth_ == 0) {
        if (!released_.empty()) {
            guarded([this] { std::exchange(released_, {}).clear(); });
        } else if (scene_ && isSceneLeaving()) {
            guarded([this] { takeSceneDown(); });
        } else if (std::exchange(ending_, false)) {
            paused_ = framesStopped_ = false;
            animations::clear();
            frames::clear();
            textures::clear();
        } else if (nextScene_) {
            scene_ = std::exchange(nextScene_, nullptr);
            guarded([this] {
                scene_->enter();
                scene_->finishEntering();
            });
        } else {
            return;
        }
    }
}

void Director::takeSceneDown() {
    touches_->forget();
    captures_.clear();
    guarded([this] { scene_->exit(); });
    std::exchange(scene_, nullptr)->stopSubtree();
}

Vec2 percent(float x, float y) {
    const Size size = visibleSize();
    return {size.width * x / 100, size.height * y / 100};
}

}  // namespace engine
