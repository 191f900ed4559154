/*
 * Checks which listeners hear a touch or a key, and in what order. The listeners write their name,
 * the phase and the finger's number into a shared story, which each test compares with the order
 * it expects.
 */
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Input : public testing_support::Stage {
protected:
    // The `began` callback notes the touch before it answers with `claims`, so a listener that
    // refuses a touch still shows in the story with its "down" and with nothing after it.
    Ref<TouchListener> listen(Node& node, const std::string& name, bool claims, bool swallows = false) {
        const auto note = [this, name](const char* phase) {
            return
                [this, event = name + phase](const Touch& touch) { story.push_back(event + std::to_string(touch.id)); };
        };
        const auto began = [claims, noteIt = note(" down ")](const Touch& touch) {
            noteIt(touch);
            return claims;
        };
        return node.listenToTouches({began, note(" move "), note(" up "), note(" cancel "), swallows});
    }
    Node& layer(int z = 0) { return *scene().add(Layer::create(), {.z = z}); }

    std::vector<std::string> story;
};

TEST_F(Input, TouchesGoFromFrontToBackUntilOneIsClaimedAndSwallowed) {
    // The child swallows but does not claim, so the touch goes on to its parent. The wall was
    // added after the covered layer at the same z and lies in front of it.
    Node& front = layer(2);
    listen(front, "parent", true);
    listen(*front.add(Node::create()), "child", false, true);
    listen(layer(), "covered", true);
    listen(layer(), "wall", true, true);
    layer(3);
    child.tap(Vec2{5, 5});
    EXPECT_THAT(story, ElementsAre("child down 0", "parent down 0", "wall down 0", "parent up 0", "wall up 0"));
}

TEST_F(Input, FingersAreFollowedApartUntilTheListenerIsDisabledOrTheAppLeaves) {
    auto listener = listen(layer(), "page", true);
    child.press({1, 1}, 0);
    child.press({2, 2}, 1);
    listener->setEnabled(false);
    // Finger 0 is lifted while the listener is off, so no "up" is heard and its later move means
    // nothing. Stopping the frames then cancels finger 1 alone.
    child.lift({1, 1}, 0);
    listener->setEnabled(true);
    child.moveTo({1, 1}, 0);
    Director::get().stopFrames();
    child.tap(Vec2{5, 5});
    EXPECT_THAT(story, ElementsAre("page down 0", "page down 1", "page cancel 1"));
}

TEST_F(Input, NothingMoreIsHeardOnceAListenerHasEndedTheEngine) {
    listen(layer(), "behind", true);
    layer().listenToTouches({.began = [](const Touch&) {
        Director::get().end();
        return true;
    }});
    child.tap(Vec2{5, 5});
    EXPECT_TRUE(story.empty());
}

TEST_F(Input, KeysReachEveryListenerThatIsNotPaused) {
    for (const std::string name : {"covered", "paused", "front"}) {
        Node& node = layer();
        // Swallowing holds back touches, not keys, so the covered layer still hears the key after
        // the one in front.
        node.swallowTouches();
        node.setPaused(name == "paused");
        node.listenToKeys([this, name](int key) { story.push_back(name + std::to_string(key)); });
    }
    child.back();
    EXPECT_THAT(story, ElementsAre("front6", "covered6"));
}

}  // namespace
