/*
 * Follows nodes through entering, leaving and dying, and checks what still runs when a callback
 * removes nodes, ends the engine or fails. Witness nodes and the callbacks made by tell() write
 * into one story, whose order the tests compare. Time moves only when a test asks for a frame or a
 * wait, so work that was merely scheduled can be told from work that ran at once.
 */
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what happens to it.
class Witness : public Node {
public:
    Witness(std::string name, std::vector<std::string>& story) : story_(story) { setName(std::move(name)); }
    ~Witness() override { story_.push_back(name() + " dies"); }

    // Called from within onEnter, after "enters" is noted and before "is in".
    std::function<void()> whenEntering;

private:
    void onEnter() override {
        story_.push_back(name() + " enters");
        if (whenEntering) whenEntering();
    }
    void onEnterFinished() override { story_.push_back(name() + " is in"); }
    void onExit() override { story_.push_back(name() + " leaves"); }

    std::vector<std::string>& story_;
};

class LifeCycle : public testing_support::Stage {
protected:
    ~LifeCycle() override { Director::get().shutDown(); }  // While the story is still there.

    Ref<Witness> witness(std::string name) { return make<Witness>(std::move(name), story); }
    auto tell(std::string event) {
        return [this, event = std::move(event)] { story.push_back(event); };
    }

    std::vector<std::string> story;
};

TEST_F(LifeCycle, NodesEnterOnceInTheRunningSceneAlsoWhenAddedWhileEntering) {
    auto first = Scene::create();
    auto parent = first->add(witness("parent"));
    parent->add(witness("old"));
    // The parent is captured as a plain pointer, since a Ref kept in its own member would hold the
    // parent alive for good.
    parent->whenEntering = [&, self = parent.get()] {
        EXPECT_EQ(Director::get().runningScene(), first);
        auto fresh = witness("new");
        // Set before the node is added, because adding it to a parent that is entering makes it
        // enter at once.
        fresh->whenEntering = [self] { EXPECT_TRUE(self->child("new")) << "it can be found while it enters"; };
        self->add(fresh);
    };
    runScene(first);
    // The new child enters fully inside its parent's entering, ahead of the older child, and is
    // not entered a second time when the parent goes on to its children.
    EXPECT_THAT(story,
                ElementsAre("parent enters", "new enters", "new is in", "old enters", "parent is in", "old is in"));
}

TEST_F(LifeCycle, AStartedSceneReplacesTheRunningOne) {
    scene().add(witness("old"));
    const auto next = Scene::create();
    next->add(witness("new"));
    // Drops what the old node wrote on its way in, so that the story holds the change of scenes
    // alone.
    story.clear();
    runScene(next);
    EXPECT_THAT(story, ElementsAre("old leaves", "old dies", "new enters", "new is in"));
    EXPECT_EQ(Director::get().runningScene(), next);
}

TEST_F(LifeCycle, LookUpSeesOnlyDirectChildrenAndGivesTheFirstMatch) {
    const auto parent = Node::create();
    const auto first = parent->add(Node::create(), {.tag = 7, .name = "card"});
    parent->add(Node::create(), {.tag = 7, .name = "card"});
    first->add(Node::create(), {.tag = 8, .name = "deep"});
    EXPECT_EQ(parent->child("card"), first);
    EXPECT_EQ(parent->child(7), first);
    EXPECT_FALSE(parent->child("deep"));
    EXPECT_FALSE(parent->child(8));
}

TEST_F(LifeCycle, EndingWaitsForTheCallbackButNothingLaterFires) {
    Node* node = scene().add(witness("page"));
    story.clear();
    // The running callback's node has to stay alive until the callback returns, which is why "runs
    // on" comes before "leaves" and "dies". Neither the rest of the sequence nor the separate
    // action may follow.
    node->run(act::sequence(
        [&] {
            Director::get().end();
            story.push_back(node->name() + " runs on");
        },
        tell("next step")));
    node->after(0, tell("other action"));
    child.wait(1);
    EXPECT_THAT(story, ElementsAre("page runs on", "page leaves", "page dies"));
    EXPECT_FALSE(Director::get().isRunning());

    // Using the stage's scene after the end brings a running engine back, and a new action fires
    // in it.
    scene().after(0, tell("started again"));
    child.frame();
    EXPECT_EQ(story.back(), "started again");
}

TEST_F(LifeCycle, TheCallbackThatEndedTheEngineCannotStartItAgain) {
    scene().after(0, [&] {
        const auto next = Scene::create();
        next->add(witness("page"));
        Director::get().end();
        Director::get().runScene(next);
    });
    child.frame();
    // The witness dies without having entered, so the scene handed over after the end was dropped
    // and not started.
    EXPECT_THAT(story, ElementsAre("page dies"));
    EXPECT_FALSE(Director::get().isRunning());
}

TEST_F(LifeCycle, ACallbackMayRemoveItsAncestorAndRunOn) {
    Node* parent = scene().add(witness("parent"));
    Node* node = parent->add(witness("node"));
    const Weak<Node> watch = parent;
    story.clear();
    // Would fire within the second that is waited, so its absence from the story shows that
    // removing the parent stops the timers below it too.
    node->startTimer("tick", 0.5F, tell("timer"));
    node->run(act::sequence(
        [&] {
            parent->removeFromParent();
            story.push_back(parent->name() + " is still there");
        },
        tell("next step")));
    child.wait(1);
    EXPECT_THAT(story,
                ElementsAre("node leaves", "parent leaves", "parent is still there", "parent dies", "node dies"));
    // The weak handle proves that the parent is really gone, and was kept only for as long as the
    // callback ran.
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(LifeCycle, OnlyTheCallDirectlyAfterANodesOwnRemovalStillRuns) {
    // One call directly after the removal is let through, so "first" is heard and "second" is not.
    // The explicit stop below lets nothing through, not even the next step.
    scene().add(Node::create())->run(act::sequence(act::removeSelf(), tell("first"), tell("second")));
    Node* stopped = scene().add(Node::create());
    stopped->run(act::sequence([stopped] { stopped->stopActions(); }, tell("after the stop")));
    child.wait(1);
    EXPECT_THAT(story, ElementsAre("first"));
}

TEST_F(LifeCycle, ANodeThatMovesToAnotherParentKeepsGoing) {
    Node* node = scene().add(Node::create());
    node->after(1, tell("done"));
    child.wait(0.5);
    // Half of the second has passed here. The other half suffices after the move, so the action
    // keeps its elapsed time and does not start anew.
    node->moveToParent(*scene().add(Node::create()));
    child.wait(0.5);
    EXPECT_THAT(story, ElementsAre("done"));
}

TEST_F(LifeCycle, AChildThatOutlivesItsParentGetsNoCallbacks) {
    auto orphan = Node::create()->add(Node::create());
    auto parent = Node::create();
    orphan->moveToParent(*parent);
    // Scheduled while the orphan has a parent but no running scene. Once that parent is dropped,
    // joining the scene does not bring the callback back.
    orphan->after(0, tell("late"));
    parent = nullptr;
    scene().add(orphan);
    child.frame();
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(LifeCycle, AFailingCallbackIsReportedOnceAndTheRestGoesOn) {
    expectsFailingCallback = true;
    // A frame timer would come round many times in the second waited, yet a single line may be
    // logged, and the action beside it still has to fire.
    scene().startFrameTimer("bad", [](float) { Ref<Node>()->setScale(2); });
    scene().after(0.5F, tell("alive"));
    child.wait(1);
    EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("empty handle")));
    EXPECT_THAT(story, ElementsAre("alive"));
}

TEST_F(LifeCycle, TheVisibleWidthFollowsTheFrameAndLayersScaleAboutTheirCentre) {
    openDisplay(testing_support::kTallPhone);
    EXPECT_EQ(visibleSize(), (Size{864, 1920}));
    auto layer = Layer::create();
    layer->setScale(0.5F);
    // Half of 864 by 1920 is 432 by 960, and keeping the centre in place leaves 216 on either side
    // and 480 above and below.
    EXPECT_EQ(layer->boundingBox(), (Rect{216, 480, 432, 960}));

    auto card = layer->add(Node::create(), {.at = Vec2{100, 100}, .anchor = anchor::bottomLeft});
    card->setSize({40, 20});
    card->setRotation(90);
    card->setOrbit(90);
    // Turned clockwise about its bottom left corner, the width of 40 points down from y = 100, so
    // the box starts at 60.
    EXPECT_NEAR(card->boundingBox().y, 60, 0.001) << "clockwise, and the orbit turn leaves the box alone";
    EXPECT_NEAR(card->toLocal(card->toWorld({7, 9})).distanceTo({7, 9}), 0, 0.001);
}

}  // namespace
