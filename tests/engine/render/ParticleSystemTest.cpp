/*
 * Checks particle systems by the boxes their particles are drawn in. A test writes its settings to
 * a property list with a small picture beside it, loads a system from that and steps time on by
 * tenths of a second. The boxes come from the vertices of a freshly painted canvas, so nothing but
 * particles may be in the scene.
 */
#include "engine/render/Canvas.h"
#include "support/Stage.h"

namespace testing_support {
namespace {

using namespace engine;

class Particles : public Stage {
protected:
    Ref<ParticleSystem> start(ValueMap keys) {
        // Does nothing if the test gave a texture of its own, which is how missing.png gets
        // through.
        keys.emplace("texture", "dot.png");
        EXPECT_TRUE(Image(2, 2, kWhite).savePng(scratch.path() + "dot.png"));
        EXPECT_TRUE(files::writePropertyList(scratch.path() + "dots.plist", keys));
        return scene().add(ParticleSystem::create("dots.plist"), {.at = Vec2{500, 500}});
    }

    static void play(int tenths) {
        for (int i = 0; i < tenths; ++i) Director::get().step(0.1);
    }

    /// The box of each particle on the screen.
    static std::vector<Rect> drawn() {
        Canvas canvas(visibleSize());
        Director::get().paint(canvas);
        std::vector<Rect> boxes;
        // A particle takes 6 vertices, of which the first and third are opposite corners.
        for (std::size_t i = 0; i < canvas.vertices().size(); i += 6) {
            const Vec2 corner = canvas.vertices()[i].position;
            const Vec2 diagonal = canvas.vertices()[i + 2].position - corner;
            boxes.push_back({corner.x, corner.y, diagonal.x, diagonal.y});
        }
        return boxes;
    }
};

TEST_F(Particles, FlyAsTheFileSaysAndStayBehindUnlessRelative) {
    const auto system = start({{"maxParticles", 1},
                               {"duration", 0},
                               {"lifetime", 2},
                               {"angle", 0},
                               {"speed", 7},
                               {"gravityY", -40},
                               {"startSize", 10},
                               {"endSize", 30}});
    // Replaces the 7 from the file. After 11 steps the particle is one second old: 100 to the
    // right and 40 / 2 = 20 down. Halfway through its life, its size is midway between 10 and 30.
    system->setSpeed(100);
    play(11);
    system->setX(200);
    ASSERT_EQ(drawn().size(), 1);
    EXPECT_NEAR(drawn()[0].centre().distanceTo({600, 480}), 0, 0.1);
    EXPECT_NEAR(drawn()[0].width, 20, 0.1);
    // Now counted from the system, which has moved to 200: 200 + 100 = 300.
    system->setRelative(true);
    EXPECT_NEAR(drawn()[0].centre().distanceTo({300, 480}), 0, 0.1);
}

TEST_F(Particles, FlowSteadilyUntilStoppedAndLeaveTheSharedGeneratorAlone) {
    setWallClock(1);
    seedRandomFromMilliseconds();
    // The first number after this seed. It must come again at the end, after seeding anew, unless
    // the particles drew from the shared generator.
    const long expected = randomNumber();
    setWallClock(1);
    seedRandomFromMilliseconds();

    const auto system = start({{"maxParticles", 20}, {"angleVariance", 180}});
    system->setRemovesWhenFinished(true);
    play(5);
    EXPECT_NEAR(static_cast<double>(drawn().size()), 10, 1);
    play(30);
    EXPECT_NEAR(static_cast<double>(drawn().size()), 19, 1);
    // Particles in flight live on, so the system is still there half a second later and gone after
    // 1.2.
    system->stop();
    play(5);
    EXPECT_TRUE(system->parent());
    play(7);
    EXPECT_FALSE(system->parent());
    EXPECT_EQ(randomNumber(), expected);
}

TEST_F(Particles, EndAfterTheirDurationAndStartAfresh) {
    const auto system = start({{"duration", 0.25}});
    play(20);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(drawn().empty());
    system->start();
    play(1);
    EXPECT_FALSE(drawn().empty());
}

TEST_F(Particles, ABadFileIsFinishedAtOnce) {
    for (const ValueMap& keys : {ValueMap{{"texture", "missing.png"}}, ValueMap{{"startColor", "red"}},
                                 ValueMap{{"speed", ValueList{}}}, ValueMap{{"maxParticles", -3}}}) {
        const auto system = start(keys);
        system->setRemovesWhenFinished(true);
        play(1);
        EXPECT_FALSE(system->parent());
    }
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("dots.plist")));
}

}  // namespace
}  // namespace testing_support
