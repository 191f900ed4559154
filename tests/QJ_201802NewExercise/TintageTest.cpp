/*
 * Colours a picture by choosing a swatch and an outline, then checks the paint, the verdict and
 * the marks. Only one picture at a time carries paint, and a later choice of picture or swatch
 * moves or changes it. In the entry used here orange and the fish are right; colour and picture
 * are marked apart, but only both together pass.
 */
#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

class Tintage : public PaperStage {
protected:
    Color paintOf(const std::string& picture) {
        child.wait(0.45);
        // The paint lies on the sibling node named color, not on the outline, and is read after
        // 0.45 s so that the change is done.
        return child.waitFor(picture).parent()->child("color")->color();
    }
    static Color paint(const std::string& name) {
        return Image::load("res/QJ_201802NewExercise/" + name).value().pixel(78, 78);
    }
};

TEST_F(Tintage, OnlyTheLastChosenPictureCarriesTheLastChosenColour) {
    open({entry("QJ_1802LHTintage-1")});
    tap("cat_outline.png");  // No colour yet.
    EXPECT_EQ(paintOf("cat_outline.png"), kWhite);
    tap("blue.png");
    tap("cat_outline.png");
    EXPECT_EQ(paintOf("cat_outline.png"), paint("blue.png"));
    tap("dog_outline.png");
    tap("orange.png");
    EXPECT_EQ(paintOf("dog_outline.png"), paint("orange.png"));
    EXPECT_EQ(paintOf("cat_outline.png"), kWhite);
}

TEST_F(Tintage, ColourAndPictureMustBothBeRightButTheCueFollowsThePicture) {
    for (const bool rightColour : {true, false}) {
        for (const bool rightPicture : {true, false}) {
            open({entry("QJ_1802LHTintage-1")});
            answer({rightColour ? "orange.png" : "blue.png", rightPicture ? "fish_outline.png" : "cat_outline.png"});
            EXPECT_EQ(verdict(), rightColour && rightPicture);
            EXPECT_EQ(timesPlayed("h1_right.mp3"), rightPicture ? 1 : 0);
            EXPECT_EQ(findAllShown("icon_dui.png").size(), 2U);
            // Both right choices are ticked whatever was tapped, and a cross is added for each
            // wrong one: blue with the cat gives two ticks and two crosses. std::ssize is signed,
            // which suits the comparison with an int.
            EXPECT_EQ(std::ssize(findAllShown("icon_cuo.png")), (rightColour ? 0 : 1) + (rightPicture ? 0 : 1));
        }
    }
}

TEST_F(Tintage, EveryPictureAndSwatchHasAPlaceOfItsOwnOnTheScreen) {
    open({entry("QJ_1802LHTintage-1")});
    std::vector<Rect> boxes;
    for (const char* name :
         {"cat_outline.png", "dog_outline.png", "rabbit_outline.png", "fish_outline.png", "blue.png", "orange.png"}) {
        boxes.push_back(child.waitFor(name).parent()->worldBox());
    }
    boxes.push_back(child.waitFor("checkBar").worldBox());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].x, 0) << i;
        EXPECT_LE(boxes[i].right(), 1080) << i;
        // Starting behind i compares each pair once: seven boxes, 21 pairs.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << ", " << j;
    }
}

TEST_F(Tintage, PicturesAreToldApartByTheirWholeNames) {
    for (const std::string name : {"1.1.png", "1.2.png"}) {
        ASSERT_TRUE(Image(300, 300).savePng(scratch.write("res/QJ_201802NewExercise/downLoadpets/" + name, "")));
    }
    const ValueMap oneColour =
        entry("QJ_1802LHTintage-1", {{"rightImg", "1.2.png"}, {"wrongImg", ValueList{"1.1.png"}}, {"wrongColor", ""}});
    for (int round = 0; round < 6; ++round) {  // Each is another draw of the slots.
        open({oneColour});
        // Both names begin with "1.", so a cut at the first dot would make them equal and the
        // wrong picture would pass. No swatch is tapped here.
        answer({round % 2 == 0 ? "1.2.png" : "1.1.png"});
        EXPECT_EQ(verdict(), round % 2 == 0);
    }
}

}  // namespace
}  // namespace zorbi
