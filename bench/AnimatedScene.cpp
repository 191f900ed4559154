/*
 * Measures the processor cost of a frame in which 500 sprites animate at once. The crowd is built
 * and handed to the director before the timed loop. Each pass then steps by a sixtieth of a second
 * and paints into a fresh canvas, so no batches carry over from the pass before. The batch count
 * reported is that of the last pass.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Canvas.h"

namespace {

using namespace engine;

constexpr int kNodes = 500;
constexpr double kFrame = 1.0 / 60;

ActionPtr dance(float beat) {
    return act::forever(
        act::sequence(act::together(act::moveBy(beat, {20, 30}), act::rotateBy(beat, 90), act::fadeTo(beat, 100)),
                      act::together(act::moveBy(beat, {-20, -30}), act::scaleTo(beat, 1.5F), act::fadeIn(beat)),
                      act::scaleTo(beat, 1)));
}

/// Neighbours differ in their texture, which is the worst case for batching.
Ref<Scene> crowd() {
    const Ref<Texture> pictures[] = {make<Texture>(Image(64, 64, kRed)), make<Texture>(Image(64, 64, kWhite))};
    auto scene = Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        // Twenty columns, 5 percent apart, while the height grows with each node: node 250 stands
        // at 50 and 47.5 percent.
        const Vec2 place = percent(static_cast<float>(i % 20 * 5), static_cast<float>(i) * 95 / kNodes);
        // The beat depends on the horizontal place, so the columns fall out of step with one
        // another.
        scene->add(Sprite::fromTexture(pictures[i % 2]), {.at = place})->run(dance(0.3F + place.x / 2000));
    }
    return scene;
}

/// The budget is 1 ms of processor time a frame, GL aside.
void stepAndBatch500AnimatedNodes(benchmark::State& state) {
    Director& director = Director::get();
    director.runScene(crowd());
    std::size_t batches = 0;
    for ([[maybe_unused]] auto frame : state) {
        director.step(kFrame);
        Canvas canvas(visibleSize());
        director.paint(canvas);
        batches = canvas.batches().size();
    }
    state.counters["batches"] = static_cast<double>(batches);
    director.shutDown();
}
BENCHMARK(stepAndBatch500AnimatedNodes)->Unit(benchmark::kMillisecond);

}  // namespace
