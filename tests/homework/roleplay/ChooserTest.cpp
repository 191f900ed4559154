/*
 * Tests the screen on which the child picks a role: its hint, the places of the heads, the
 * handover to the first part and the errors that bad items bring. Items come from the builders in
 * RolePlayStage, with single keys swapped through with(). The parameterized suite puts a broken
 * part behind a good one, so the error has to come as the role is picked and not halfway through
 * the dialogue.
 */
#include "RolePlayStage.h"

namespace testing_support {
namespace {

using namespace engine;
using namespace testing;

class Chooser : public RolePlayStage {
public:
    const ValueMap chat = item("RoleSelfRead", {part({line(1, "cat"), line(2, "dog")})});
};

TEST_F(Chooser, HintsAfterAWhileAndHandsOverToTheFirstRoleTapped) {
    open({chat});
    EXPECT_NEAR(child.waitUntil([&] { return child.sees("circleLight.png"); }), 5.2, kSlack);
    child.tap("ben.png");
    EXPECT_FALSE(child.sees("circleLight.png"));
    // Ben is marked at once while the handover is still to come, so the taps on Amy and next that
    // follow arrive in between and must not change the choice.
    EXPECT_EQ(child.waitFor("circleClick.png").position(), child.waitFor("ben.png").position());

    child.tap("amy.png");
    child.tap("next");
    child.wait(0.7 + kSlack);
    EXPECT_FALSE(child.sees(kTitle));
    EXPECT_EQ(page().position(), Vec2{});
    EXPECT_EQ(host.count("sendMSG_setTemporarySavePathTrue"), 1);
    child.waitFor("microphone");
    // With Ben chosen, Amy's "cat" is played and "dog" is the child's own line, which RoleSelfRead
    // leaves silent. Had Amy won, nothing would have played before the microphone came.
    EXPECT_THAT(clipsFrom(), ElementsAre("cat"));
}

TEST_F(Chooser, FourHeadsStandInTwoRowsAndSevenLeaveOnlyNext) {
    // Four heads are all given a place; a list of seven shows none, and next leads on without a
    // star.
    open({with(chat, "head", ValueList{speaker("amy"), speaker("ben"), speaker("lily"), speaker("tom")}),
          with(chat, "head", ValueList(7, speaker("amy")))});
    EXPECT_EQ(child.waitFor("amy.png").position(), percent(30.6F, 45.2F));
    EXPECT_EQ(child.waitFor("tom.png").position(), percent(69.4F, 30));
    pressNext();
    EXPECT_TRUE(child.sees(kTitle));
    EXPECT_FALSE(child.sees("amy.png"));
    EXPECT_THAT(finishRun(), Stars(0));
}

TEST_F(Chooser, ATapWhileItSlidesInLosesNeitherTheRunNorTheSavePlace) {
    openAs("amy", chat);
    speak();
    child.tap(kAgain);
    child.wait(0.25);
    child.tap("amy.png");
    // One call came with the first pick and one with this tap. It is an ASSERT because without the
    // second handover there would be no line to speak.
    ASSERT_EQ(host.count("sendMSG_setTemporarySavePathTrue"), 2);

    speak();
    child.waitFor(kAgain);
    EXPECT_EQ(host.count("sendMSG_setTemporarySavePathFalse"), 0);
    pressNext();
    EXPECT_EQ(host.count("sendMSG_setTemporarySavePathFalse"), 1);
    // Each of the two runs earns a star for the line and one for the playback.
    EXPECT_THAT(finishRun(), Stars(4));
}

TEST_F(Chooser, AHeadWithoutANameIsAnError) {
    open({with(chat, "head", ValueList{ValueMap{{"image", "amy.png"}}})});
    expectErrorAndLeave("QJSC_SelectRole.cpp", "init", "initHead() error!");
}

struct BadPart {
    const char* name;
    std::string style;
    ValueMap part;
};

class BadLaterPart : public RolePlayStage, public WithParamInterface<BadPart> {};

TEST_P(BadLaterPart, EndsInTheErrorBoxAsTheRoleIsPicked) {
    const ValueMap question = item(GetParam().style, {part({line(1, "cat")}), GetParam().part});
    // Lily's place goes to a speaker whose picture is nobody.png, so a line with tag 3 asks for
    // that head.
    openAs("amy", with(question, "headsc", ValueList{speaker("nobody")}));
    expectErrorAndLeave("QJSC_" + GetParam().style + ".cpp", "init", "init() error!");
    // The way out through the error box must send this too, and exactly once.
    EXPECT_EQ(host.count("sendMSG_setTemporarySavePathFalse"), 1);
}

using R = RolePlayStage;
// With two heads to choose from and one more in headsc, tags run from 1 to 3; 0 and 4 lie just
// outside at either end.
INSTANTIATE_TEST_SUITE_P(RolePlay, BadLaterPart,
                         Values(BadPart{"NoLines", "RoleRepeat", R::part({})},
                                BadPart{"NoPictureKey", "RoleRepeat", {{"order", ValueList{R::line(1, "cat")}}}},
                                BadPart{"NoPictureFile", "RoleSelfRead", R::part({R::line(1, "cat")}, "nowhere.png")},
                                BadPart{"NoHeadFile", "RoleSelfRead", R::part({R::line(3, "cat")})},
                                BadPart{"TagZero", "RoleMakeSentence", R::part({R::line(0, "cat")})},
                                BadPart{"TagTooHigh", "RoleMakeSentence", R::part({R::line(4, "cat")})},
                                BadPart{"NoText", "RoleRepeat",
                                        R::part({ValueMap{{"headtag", "1"}, {"headaudio", "cat.mp3"}}})}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace testing_support
