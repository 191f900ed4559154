/*
 * Loads armatures from JSON written to a scratch file, plays their movements and checks where a
 * child bone ends up in the world. Files whose parts contradict each other must give an empty
 * handle.
 */
#include "engine/skeleton/Armature.h"
#include "support/Stage.h"

namespace {

using namespace engine;

class Armatures : public testing_support::Stage {
public:
    Ref<Armature> load(const std::string& json) { return Armature::create(scratch.write("figure.json", json)); }
};

TEST_F(Armatures, BonesFollowTheirKeysAndParentsAndOnlyAMovementThatEndsCompletes) {
    // The keys of "swing" are given out of time order on purpose, and must still run from 0 to 1.
    const auto figure = scene().add(load(R"({
        "bones": [{"name": "arm", "x": 100, "y": 100}, {"name": "hand", "parent": "arm", "y": 50}],
        "movements": {
            "swing": {"duration": 1, "tracks": {"arm": [{"time": 1, "rotation": 180, "scale": 3}, {"time": 0}]}},
            "reach": {"duration": 1, "loop": true, "tracks": {"hand": [{"time": 0}, {"time": 1, "x": 40}]}}}})"));
    const auto expectHandAt = [&](Vec2 place) {
        EXPECT_LT(figure->child("arm")->child("hand")->toWorld({}).distanceTo(place), 1);
    };
    std::vector<std::string> completed;
    figure->setOnComplete([&](const std::string& movement) {
        // Starts the next movement from within the callback of the one that has just ended.
        figure->play("reach");
        completed.push_back(movement);
    });

    figure->play("swing");
    child.wait(0.5);
    figure->play("unknown");
    // Half way the arm is turned by 90 degrees and scaled by 2, so the hand's offset of 50 up
    // becomes 100 to the right. The unknown movement has not disturbed the pose.
    expectHandAt({200, 100});

    child.waitUntil([&] { return !completed.empty(); });
    child.wait(2.5);
    // After two rounds and a half the hand is 20 along, and the arm is back in its resting pose.
    // The rounds of a loop complete nothing.
    expectHandAt({120, 150});
    EXPECT_THAT(completed, testing::ElementsAre("swing"));
}

TEST_F(Armatures, AFileThatDoesNotHoldTogetherIsRefused) {
    // In turn: no JSON at all, a bone that is its own parent, a track for a bone that is not
    // listed, and a movement without a duration.
    for (const char* json : {
             "",
             R"({"bones": [{"name": "a", "parent": "a"}], "movements": {}})",
             R"({"bones": [], "movements": {"m": {"duration": 1, "tracks": {"a": []}}}})",
             R"({"bones": [], "movements": {"m": {"loop": true, "tracks": {}}}})",
         }) {
        EXPECT_FALSE(load(json)) << json;
    }
}

}  // namespace
