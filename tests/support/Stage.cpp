/*
 * Brings the engine up for a single test and takes it down again: folders, clock and observers
 * first, then the view. What the engine plays and logs flows through the two observers into
 * `sounds` and `logLines`, which the queries and waits below read. Time passes only as `child`
 * steps it, so the waits return stepped seconds, not real ones.
 */
#include "support/Stage.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace testing_support {

using namespace engine;
using Kind = audio::Event::Kind;

Stage::Stage() {
    files::setFolders(packFolder(), writable.path());
    files::addSearchPath(scratch.path());
    // Set before the random numbers are seeded, so that a seed taken from the clock is the same
    // for each test.
    setWallClock(1'700'000'000'000);
    seedRandomFromMilliseconds();
    audio::setObserver([this](const audio::Event& event) { sounds.push_back({child.now(), event.kind, event.name}); });
    setLogSink([this](LogLevel, std::string_view, std::string_view line) {
        logLines.emplace_back(line);
        if (line.starts_with("a callback failed") && !expectsFailingCallback) ADD_FAILURE() << line;
    });
    Director::get().setDesignSize(kPhone);
    openDisplay(kPhone);
}

Stage::~Stage() {
    Director::get().shutDown();
    audio::end();
    // Both observers hold `this`, so they are replaced before the members they write to are
    // destroyed.
    audio::setObserver({});
    setLogSink({});
}

void Stage::openDisplay(Size frame, Display display) {
    // The old view goes first, and the settings come before create(), so that the new view is made
    // with them.
    Director::get().setView(nullptr);
    View::setDisplaySettings({display, frame});
    Director::get().setView(View::create("test"));
}

Scene& Stage::scene() {
    if (!Director::get().runningScene()) runScene(Scene::create());
    return *Director::get().runningScene();
}

void Stage::runScene(Ref<Scene> scene) {
    // scene() relies on the dispatch having run when this returns, as it dereferences the running
    // scene straight away.
    Director::get().dispatch([&] { Director::get().runScene(std::move(scene)); });
}

Image Stage::screenshot() {
    Canvas canvas(visibleSize());
    Director::get().paint(canvas);
    Director::get().view()->render(canvas);
    return Director::get().view()->readFrame().value();
}

std::vector<std::string> Stage::played(Kind kind) const {
    std::vector<std::string> names;
    for (const Sound& sound : sounds) {
        if (sound.kind == kind) names.push_back(sound.name);
    }
    return names;
}

std::vector<std::string> Stage::music() const { return played(Kind::PlayMusic); }
std::vector<std::string> Stage::effects() const { return played(Kind::PlayEffect); }

double Stage::timeUntilPlayed(const std::string& ending) {
    // Counted before the wait, so earlier plays do not end it: after two plays it waits for the
    // third.
    const int before = timesPlayed(ending);
    return child.waitUntil([&] { return timesPlayed(ending) > before; });
}

double Stage::timeUntilShown(const std::string& target) {
    return child.waitUntil([&] { return child.sees(target); });
}

int Stage::timesPlayed(const std::string& ending) const {
    return static_cast<int>(std::ranges::count_if(sounds, [&](const Sound& sound) {
        return (sound.kind == Kind::PlayMusic || sound.kind == Kind::PlayEffect) && sound.name.ends_with(ending);
    }));
}

}  // namespace testing_support
