/*
 * Builds the functions that run in place of the host's frame step, and the measuring behind them.
 * Each steps the shared Director first and reports its lines through print. The survey keeps state
 * from frame to frame: the last screen, the textures already drawn with their revisions, and a
 * clock that runs between frames. The close look times chosen frames again and again beside the
 * bare reference.
 */
#include "probe/Probes.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "Stopwatch.h"
#include "bare/BareFrame.h"
#include "engine/render/Canvas.h"
#include "homework/QJ_HWBaseLayer.h"
#include "result/QJAccountLayer.h"

namespace bench {
namespace {

using namespace engine;
using namespace zorbi;

constexpr long kDrawEvery = 20;
constexpr long kBareEvery = 300;
constexpr int kPairs = 40;

template <class... Values>
void print(fmt::format_string<Values...> format, Values&&... values) {
    std::puts(fmt::format(format, std::forward<Values>(values)...).c_str());
    std::fflush(stdout);  // The host prints there too.
}

double timeDrawing() {
    const Stopwatch watch;
    Director::get().draw();
    return watch.milliseconds();
}

/// The newest page or the result screen; without either, the scene's top layer.
Node* currentScreen() {
    if (auto* paper = QJ_1802LHSceneLayer::_share1802LHSceneLayer(); paper && paper->currentPage()) {
        return paper->currentPage();
    }
    Scene* scene = Director::get().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    Node* screen = scene->children().back();
    if (dynamic_cast<QJAccountLayer*>(screen)) return screen;
    // Each page that has not been left replaces the one found before, so the last in the walk
    // wins. If there is none, the top layer remains.
    scene->forEachInSubtree([&screen](Node& node) {
        if (auto* page = dynamic_cast<QJ_HWBaseLayer*>(&node); page && !page->hasBeenLeft()) screen = page;
    });
    return screen;
}

// Takes the class of the object itself, not of the pointer, and cuts off its namespaces. Without a
// colon rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string classOf(const Node* node) {
    if (!node) return "nothing";
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = text.get();
    return name.substr(name.rfind(':') + 1);
}

class Survey {
public:
    Survey() {
        audio::setObserver([this](const audio::Event& event) {
            // Only noted here; the next frame reads and clears it, and counts as a change even if
            // the screen is the same object.
            if (event.kind == audio::Event::Kind::PreloadEffect) preloaded_ = true;
        });
    }

    void frame(double seconds) {
        const Stopwatch ownWatch;
        Director::get().step(seconds);
        // Runs from the end of the previous frame call to the end of this step, so the step is
        // part of both this time and the own time below.
        const double work = sinceLastFrame_.milliseconds();
        Canvas canvas(visibleSize());
        Director::get().paint(canvas);
        const double own = ownWatch.milliseconds();

        Node* screen = currentScreen();
        const bool changed = std::exchange(preloaded_, false) || screen != screen_.get();
        screen_ = screen;
        // hasNews stands first because it also records what it sees. After a true operand it would
        // be skipped, and seen_ would fall behind.
        const bool draws = hasNews(canvas) || changed || number_ % kDrawEvery == 0;
        // What comes before the first frame is the start-up, which has a figure of its own.
        print("@frame {} {} {:d} {:.3f} {:.3f} {:.3f}", number_, classOf(screen), changed && number_ > 0,
              number_ > 0 ? work : 0, own, draws ? timeDrawing() : 0);
        if (number_++ % kBareEvery == 0) print("@bare {:.3f}", bare_.draw());
        // Restarted last, so that the printing, the timed drawing and the bare frame do not count
        // as work of the next frame.
        sinceLastFrame_ = {};
    }

private:
    struct Seen {
        Weak<Texture> texture;
        std::uint64_t revision = 0;
    };

    /// Whether drawing it would upload anything.
    bool hasNews(const Canvas& canvas) {
        bool news = false;
        for (const Canvas::Batch& batch : canvas.batches()) {
            Texture* texture = batch.material.texture;
            if (!texture) continue;
            Seen& seen = seen_[texture];
            // A new entry has an empty reference and counts as news. So does one whose texture has
            // died, even if a new texture now has the same address.
            if (!seen.texture || seen.revision != texture->revision()) news = true;
            seen = {texture, texture->revision()};
        }
        return news;
    }

    BareFrame bare_;
    Stopwatch sinceLastFrame_;
    std::map<const Texture*, Seen> seen_;
    Weak<Node> screen_;
    long number_ = 0;
    bool preloaded_ = false;
};

}  // namespace

Probe firstFrameProbe() {
    return [](double seconds) {
        Director::get().step(seconds);
        Director::get().draw();
        print("@drawn");
        // Skips destructors and exit handlers; print has already flushed the line.
        std::_Exit(0);
    };
}

Probe surveyProbe() {
    // Shared, because std::function must be copyable, and because the observer holds the survey's
    // address, which must not move.
    return [survey = std::make_shared<Survey>()](double seconds) { survey->frame(seconds); };
}

Probe closeLookProbe(std::set<long> frames) {
    // Starting at -1 and counting up before the look-up makes the first frame number 0.
    return [frames = std::move(frames), bare = std::make_shared<BareFrame>(), number = -1L](double seconds) mutable {
        const Stopwatch watch;
        Director::get().step(seconds);
        const double step = watch.milliseconds();
        if (!frames.contains(++number)) return;
        // This drawing is not timed: it takes the uploads of new textures out of the pairs.
        Director::get().draw();
        for (int i = 0; i < kPairs; ++i) {
            // The frame is stepped once, and that time is added to each drawing.
            const double ours = step + timeDrawing();
            print("@pair {} {:.3f} {:.3f}", number, ours, bare->draw());
        }
    };
}

}  // namespace bench
