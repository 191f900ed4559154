/*
 * Checks the helpers that homework pages share: placing the recording button, clearing recording
 * state, fitting pictures, boards and labels, playing clips in turn, and the hint sign. Tests that
 * need a page open a short list and call the current page; the text helpers are static and work on
 * loose nodes. Expected sizes and times are worked out from the inputs, with small tolerances
 * where frames or rounding come in.
 */
#include "homework/LightWrongSprite.h"
#include "interface/QJInterface.h"
#include "shared/Clips.h"
#include "support/HomeworkRun.h"

namespace testing_support {
namespace {

using namespace zorbi;
using PageBase = HomeworkRun;

// Gives count words separated by spaces. The count is lowered before it is tested, so 3 adds two
// words to the first, and 0 or less still gives one.
std::string words(int count) {
    std::string text = "rabbit";
    while (--count > 0) text += " rabbit";
    return text;
}

TEST_F(PageBase, TheEndRecordingButtonStaysOverTheMicrophoneOnATallPhoneAndWorksOnce) {
    openDisplay(kTallPhone);
    open({listening("a")});
    const auto microphone = page().add(Sprite::require("gamePublic/image/topBoard.png"), {.at = percent(50, 12)});
    microphone->setSize({100, 100});
    page().placeEndRecordButton(*microphone);
    // Fitting rescales the microphone to 0.8 after the button was placed on it, so the button has
    // to follow.
    page().fitChildren();
    EXPECT_FLOAT_EQ(microphone->scale(), 0.8F);

    QJInterface::sbc_beginRecord();
    // A tap 0.9 s after recording begins is still ignored, while one at 1.1 s ends the recording.
    // The second tap after that must send no further message.
    child.wait(0.9);
    child.tap(*microphone);
    EXPECT_EQ(host.count("sendMSG_SBC_stopRecord"), 0);
    child.wait(0.2);
    child.tap(*microphone);
    child.tap(*microphone);
    EXPECT_EQ(host.count("sendMSG_SBC_stopRecord"), 1);
}

TEST_F(PageBase, TheNextPageFreesTheChildFromWhatARecordingLeftBehind) {
    open({listening("a"), listening("b")});
    session.recordingBusy = session.endByTouch = true;
    page().nextQuestionStyle();
    EXPECT_FALSE(session.recordingBusy || session.endByTouch);

    // Lets the slide to the next page end, since going back is refused during it.
    child.wait(0.6);
    child.back();
    EXPECT_TRUE(host.isBack());
}

TEST_F(PageBase, APictureHangsUnderTheTopBoardAtMostTwiceItsSize) {
    open({listening("a")});
    const float boardBottom = child.waitFor("spriteTop").boundingBox().y;
    // A 720 wide picture is scaled by 1.5 to 1080. A 400 wide one would need 2.7 for that and
    // stops at 2.
    for (const auto& [width, scale] : {std::pair{400.0F, 2.0F}, {720.0F, 1.5F}}) {
        const auto picture = make<Sprite>();
        picture->setSize({width, 300});
        page().fitCurImage(*picture);
        EXPECT_FLOAT_EQ(picture->scale(), scale);
        // The picture reaches 14 points up behind the lower edge of the board, so no gap shows
        // between them.
        EXPECT_NEAR(picture->boundingBox().top(), boardBottom + 14, 0.01);
    }
}

TEST_F(PageBase, ABoardGrowsDownwardsWithItsTextAndThenTheTextShrinks) {
    struct Case {
        int words;
        bool grows;
        bool shrinks;
    };
    // One word leaves the height at 100, seven make the board taller, and 40 or 3000 reach the
    // limit of 250, where the text has to shrink.
    for (const Case& c : {Case{1, false, false}, Case{7, true, false}, Case{40, true, true}, Case{3000, true, true}}) {
        SCOPED_TRACE(c.words);
        const auto board = make<Sprite>();
        board->setSize({500, 100});
        const auto label = board->add(Label::create("", {.size = 40}));
        // A mirrored label must stay mirrored: shrinking may change the size of scaleX but not its
        // sign.
        label->setScaleX(-1);
        QJ_HWBaseLayer::setStringAndWidthAndBHeight(*board, *label, words(c.words), 400, 250, 20);

        EXPECT_EQ(board->height() > 100, c.grows);
        EXPECT_EQ(board->height() == 250, c.shrinks);
        // The 100 high board has its top at 50. The same top after growing means that all the
        // added height went downwards.
        EXPECT_NEAR(board->boundingBox().top(), 50, 0.01);
        EXPECT_EQ(label->position(), board->centre());
        EXPECT_EQ(label->scaleY() < 1, c.shrinks);
        EXPECT_EQ(label->scaleX(), -label->scaleY());
        EXPECT_GT(label->scaleY(), 0);
        EXPECT_LE(label->boundingBox().width, 400.01);
    }
}

TEST_F(PageBase, OnlyALabelThatIsTooTallIsShrunk) {
    const auto label = Label::create(words(30), {.size = 40, .wrapWidth = 400});
    const float height = label->height();
    // The text is exactly as high as allowed, so nothing changes and the smaller width of 300 is
    // not applied.
    QJ_HWBaseLayer::setLabelHeightLimit(*label, 300, height);
    EXPECT_EQ(label->scaledSize(), (Size{400, height}));

    QJ_HWBaseLayer::setLabelHeightLimit(*label, 400, height / 2);
    // Halving the height by scale alone would need 0.5. Wrapping wider saves lines, so less
    // shrinking is enough.
    EXPECT_GT(label->scale(), 0.5F) << "it wraps wider rather than only shrinking";
    // Height changes by whole lines when text wraps again, hence the tolerance of one line.
    EXPECT_NEAR(label->scaledSize().height, height / 2, label->lineHeight());
}

TEST_F(PageBase, ClipsFollowEachOtherByTheHostsLengths) {
    // The negative length counts as zero. The clips start at 0, at 1 + 0.5 = 1.5 and at 1.5 + 0 +
    // 0.5 = 2; the last adds 2 + 0.5, as the pause also follows it, and the sequence ends at 4.5.
    host.clipLengths = {{"cat.mp3", 1}, {"dog.mp3", -4}, {"pig.mp3", 2}};
    std::vector<double> starts;
    bool done = false;
    const ClipOptions options{.pause = 0.5F, .onClip = [&](std::size_t) { starts.push_back(child.now()); }};
    const std::string folder = "res/kind2/pets/";
    scene().run(act::sequence(playClips({folder + "cat.mp3", folder + "dog.mp3", folder + "pig.mp3"}, options),
                              [&done] { done = true; }));

    EXPECT_NEAR(child.waitUntil([&done] { return done; }), 4.5, 0.03);
    EXPECT_THAT(starts, testing::Pointwise(testing::DoubleNear(0.03), {0.0, 1.5, 2.0}));
    EXPECT_EQ(music().size(), 3U);
}

TEST_F(PageBase, TheHintSignGoesOutByItselfOrFoldsAwayWhenTapped) {
    const auto sign = scene().add(LightWrongSprite::create(), {.at = percent(50, 50)});
    const auto timeUntilHidden = [&] { return child.waitUntil([&] { return !sign->isVisible(); }); };
    sign->hideLight();

    sign->showLight();
    child.wait(1.5);
    EXPECT_TRUE(sign->isTappedAt(sign->position()));
    sign->clickLight();
    EXPECT_FALSE(sign->getCanClick());
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    // Untouched, the sign would go out 0.5 s from here, 2 s after it was lit. The tap replaces
    // that with its own folding, which takes 0.9 s.
    EXPECT_NEAR(timeUntilHidden(), 0.9, 0.03);

    sign->showLight();
    EXPECT_TRUE(child.sees("i13_paizi_0001.png"));
    // The full 2 s show that nothing left over from the first showing ends the second one early.
    EXPECT_NEAR(timeUntilHidden(), 2, 0.03);
    EXPECT_FALSE(sign->isTappedAt(sign->position()));
}

}  // namespace
}  // namespace testing_support
