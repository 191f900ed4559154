#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/platform/View.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layer.h"

namespace engine {

class Scheduler;
class TouchDispatcher;

enum class FitPolicy { FixedHeight, FixedWidth };

/// Runs the scene: time, input and drawing. There is one, and everything happens on the drawing thread.
class Director {
public:
    static Director& get();

    // For the app.

    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);
    void setDesignSize(Size size, FitPolicy policy = FitPolicy::FixedHeight);
    /// What the frame shows of the design space.
    Size visibleSize() const;
    /// The drawing surface, in pixels; the design size while there is no view.
    Size frameSize() const;

    /// Starts on the scene, or replaces the running one, once the current callback has returned.
    void runScene(Ref<Scene> scene);
    Scene* runningScene() const { return scene_; }
    /// Takes the scene down and empties the caches once the current callback has returned. The view and the message
    /// box stay, and the engine can be started again.
    void end();
    /// A scene runs or is about to.
    bool isRunning() const;

    /// While paused, time stands still; drawing and input go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    /// In the background nothing moves, is drawn or is heard, and the touches under way are cancelled.
    void stopFrames();
    void startFrames() { framesStopped_ = false; }
    bool areFramesStopped() const { return framesStopped_; }

    /// Saves the frame as a PNG in the writable folder and then calls back, at the start of the next step, unless the
    /// scene has gone by then. Asked for during a step, it is that step's frame, as it is drawn.
    void captureScreen(std::string fileName, std::function<void(bool success, const std::string& path)> done);

    // For whoever drives the engine.

    /// Runs the app's start-up. The app is not owned, and hears of failed callbacks until `shutDown`.
    bool launch(Application& application);
    /// Ends the engine at once, and drops the view, the message box and the app.
    void shutDown();

    /// Moves time on by one frame. A step that is no finite number of 0 or more counts as 0, and a longer one than
    /// 2 seconds as 2 seconds.
    void step(double hostSeconds);
    /// Draws the scene and the message box, and shows them.
    void draw();
    /// Records what `draw` would show.
    void paint(Canvas& canvas);
    /// Draws, and saves the frame as a PNG. False without GL.
    bool saveScreen(const std::string& path);

    /// `location` is in the scene's space.
    void touch(TouchPhase phase, int id, Vec2 location);
    void releaseKey(int keyCode);

    /// Runs code from outside as one of the engine's callbacks: nothing that it removes dies under its feet, a change
    /// of scene waits until it returns, and no exception gets past.
    void dispatch(const std::function<void()>& callback) noexcept;

    // For the engine itself.

    Scheduler& scheduler() { return *scheduler_; }
    bool isFingerDown(int id) const;
    /// The scene is about to be replaced or taken down, so that nothing more may fire in it.
    bool isSceneLeaving() const { return ending_ || nextScene_; }
    /// Lets go of a node, but not before the current callback has returned.
    void releaseLater(Ref<Node> node);

private:
    struct Capture {
        std::string fileName;
        std::function<void(bool, const std::string&)> done;
        std::optional<Image> frame;
    };

    Director();
    ~Director();

    void guarded(const std::function<void()>& callback) noexcept;
    void settle() noexcept;
    void takeSceneDown();
    /// Reading the frame back and encoding it each take longer than a bare frame with GL in software, so the step that
    /// asks for a capture reads the frame, and the next one encodes it and calls back.
    void readCaptures();
    void serveCaptures();
    void render();
    /// Renders, and reads the frame; nothing without GL.
    std::optional<Image> drawnFrame();

    std::unique_ptr<View> view_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TouchDispatcher> touches_;
    Application* application_ = nullptr;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    std::vector<Ref<Node>> released_;
    std::vector<Capture> captures_;
    Size designSize_{1080, 1920};
    FitPolicy policy_ = FitPolicy::FixedHeight;
    int callbackDepth_ = 0;
    bool ending_ = false;
    bool paused_ = false;
    bool framesStopped_ = false;
};

inline Size visibleSize() { return Director::get().visibleSize(); }

/// A point given in percent of the visible size.
Vec2 percent(float x, float y);
inline Vec2 percent(Vec2 point) { return percent(point.x, point.y); }

}  // namespace engine
