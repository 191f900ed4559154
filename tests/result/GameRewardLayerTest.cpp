/*
 * Runs the reward layer on a landscape stage and follows its character from movement to movement
 * on the stepped clock, up to the one high five that it accepts, with the effects played as the
 * record. The second test creates the layer directly, for its spoken notice and for a character
 * file that holds just an empty object.
 */
#include "result/GameRewardLayer.h"
#include "support/AppStage.h"

namespace {

using namespace testing_support;
using namespace zorbi;

constexpr Vec2 kInside{850, 750};
constexpr Vec2 kOutside{100, 100};

class RewardLayer : public AppStage {
public:
    RewardLayer() {
        openDisplay({1920, 1080});
        Director::get().setDesignSize(kLandscapeDesign);
    }
};

TEST_F(RewardLayer, CheersWaitsAndTakesOneHighFiveWithoutTellingTheHost) {
    runScene(GameRewardLayer::scene());
    const Armature& character = *scene().children().at(0)->child<Armature>(2);
    const auto secondsUntil = [&](const std::string& movement) {
        return child.waitUntil([&] { return character.movement() == movement; });
    };
    EXPECT_NEAR(secondsUntil("huanhu"), 1.3, 0.05);
    EXPECT_EQ(character.opacity(), 255);
    // Each wait returns its own length, so these 2.5 seconds count from the start of "huanhu".
    EXPECT_NEAR(secondsUntil("guodu"), 2.5, 0.05);
    secondsUntil("jiquan");

    // A high five needs both ends of the touch on the character; each drag has one end outside.
    child.drag({kInside, kOutside});
    child.drag({kOutside, kInside});
    EXPECT_EQ(character.movement(), "jiquan");

    child.tap(kInside);
    EXPECT_EQ(character.movement(), "jiquanjizhong");
    child.wait(5);
    child.tap(kInside);
    // The second tap, five seconds on, must add no fourth effect.
    EXPECT_THAT(effects(), testing::ElementsAre(testing::EndsWith("pubshengli.mp3"), testing::EndsWith("jizhang.mp3"),
                                                testing::EndsWith("cheer1.mp3")));
    EXPECT_FALSE(host.isBack());
}

TEST_F(RewardLayer, SpeaksItsNoticeWhenAskedAndIsNotMadeWithoutItsCharacter) {
    scene().add(GameRewardLayer::create(true));
    EXPECT_EQ(timesPlayed("no_have_zorbi.mp3"), 1);

    scratch.write("res/PublicImage/functionLayer/jiesuan_marnu.ExportJson", "{}");
    EXPECT_FALSE(GameRewardLayer::create(false));
}

}  // namespace
