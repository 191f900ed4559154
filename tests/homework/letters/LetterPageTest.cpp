/*
 * Traces letters on the writing page as a child's finger would and checks the lines, voices, stars
 * and records that follow. The expected strokes are read through LetterForm instead of being fixed
 * numbers: strokesOnScreen moves them to the screen, trace drags along them, and segmentsDrawn,
 * voices and vehicle report the result. Timing matters, because touches during an opening, a
 * demonstration or a change of case draw nothing, so the tests wait out the clips before they
 * trace. BadLetters uses the same fixture to feed in unknown letters and spoiled files, which must
 * stop the page at set-up.
 */
#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "engine/render/Image.h"
#include "homework/letters/LetterForm.h"
#include "support/HomeworkRun.h"

namespace {

using namespace testing_support;
using namespace zorbi;
using testing::AllOf;
using testing::ElementsAre;
using enum LetterCase;

constexpr const char* kStrokeFile = "gamePublic/game/writeLetters/lettersInfo.txt";
// The fixture gives every clip this length, so the waits below can be worked out from it. A
// different value shifts the expected times along with it.
constexpr float kClip = 0.5F;
/// From the end of one stroke until the next may begin.
constexpr double kBetweenStrokes = kClip + 0.55;

// Joins letter and setting into the topic_id, so "T" with "null" is filed as "Tnull", the record
// the test of both cases looks for.
ValueMap write(const std::string& letter, const std::string& setting, const char* style = "WriteLetterOrder") {
    return {{"style", style}, {"topic_id", letter + setting}, {"letter", letter}, {"bs", setting}};
}

class LetterPage : public HomeworkRun {
protected:
    using Path = std::vector<Vec2>;

    LetterPage() { host.everyClipLength = kClip; }

    // Form points are relative to the outline picture, while the page shows that picture in the
    // middle of the screen. Each point therefore moves by the screen's centre less the picture's
    // centre: with a 200 by 300 picture and a screen centre of (500, 300), the point (0, 0) lands
    // on (400, 150).
    static std::vector<Path> strokesOnScreen(const std::string& letter, LetterCase letterCase) {
        const LetterForm form = LetterForm::load(letter, letterCase);
        std::vector<Path> paths;
        for (const Stroke& stroke : form.strokes) {
            paths.push_back(stroke.points);
            // Shifts the copy just pushed, so the form's own points stay as loaded.
            for (Vec2& point : paths.back()) point += percent(50, 50) - form.outline.area.size().centre();
        }
        return paths;
    }

    /// Returns as the letter is spoken.
    void trace(const std::string& letter, LetterCase letterCase) {
        const auto paths = strokesOnScreen(letter, letterCase);
        for (const Path& path : paths) {
            child.drag(path);
            // The last path is told by its address, which works only while the loop variable is a
            // reference into paths. After it the wait is just the stroke's own clip, so the caller
            // gets control as the letter's voice starts.
            child.wait(&path == &paths.back() ? kClip : kBetweenStrokes);
        }
    }

    std::size_t segmentsDrawn() {
        std::size_t count = 0;
        // Adds up the segments of every DrawNode below the page, so it does not matter how the
        // lines are shared out among nodes.
        page().forEachInSubtree([&count](Node& node) {
            if (const auto* line = dynamic_cast<DrawNode*>(&node)) count += line->segments().size();
        });
        return count;
    }

    /// The effects so far, each cut to what follows its last "_".
    std::vector<std::string> voices() const {
        std::vector<std::string> heard;
        for (const std::string& name : effects()) {
            // "w_uppert.mp3" becomes "uppert.mp3". A name without "_" is kept whole, because npos
            // + 1 wraps round to 0.
            if (name.find("writeLetters") != std::string::npos) heard.push_back(name.substr(name.rfind('_') + 1));
        }
        return heard;
    }

    Vec2 vehicle() { return middleOf(child.waitFor("vehicle")); }
};

// Runs 26 letters in two cases, 52 items, through one page run. Each must be finished before Next
// is pressed, which is why the final stars, records and stars possible are all 52.
TEST_F(LetterPage, EveryFormFitsANarrowPhoneAndCanBeTracedToItsEnd) {
    openDisplay(kTallPhone);
    std::vector<ValueMap> items;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        for (const char* setting : {"max", "min"}) items.push_back(write({letter}, setting));
    }
    open(items);

    for (const ValueMap& item : items) {
        SCOPED_TRACE(item.at("topic_id").asString());
        const std::string letter = item.at("letter").asString();
        const LetterCase letterCase = item.at("bs").asString() == "max" ? Capital : Small;
        const LetterForm form = LetterForm::load(letter, letterCase);
        EXPECT_LE(form.outline.area.width, visibleSize().width);
        // The audio for a stroke is looked up by the number of strokes, so this checks the clip
        // for the highest number the form needs.
        EXPECT_TRUE(files::exists(form.letterAudio) && files::exists(form.instructionAudio) &&
                    files::exists(strokeAudio(form.strokes.size())));

        // Lets the opening pass; a drag made before it is over would not count.
        child.wait(0.6);
        trace(letter, letterCase);
        child.wait(kClip + 0.1);
        // Stops the test here, since going on with an unfinished letter would make every later
        // item fail as well.
        ASSERT_TRUE(isNextYellow());
        pressNext();
    }
    EXPECT_THAT(host.upload(), Stars(52));
    EXPECT_EQ(Upload::parse(host.upload()).records.size(), 52U);
    EXPECT_EQ(starsPossible(), 52);
}

// The child's line shows only where the outline is opaque, so every form's strokes have to run down the middle of its
// pictures, with room for the whole thickness of the line on either side.
TEST_F(LetterPage, EveryFormsStrokesLieWithinItsPictures) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        for (const LetterCase letterCase : {Capital, Small}) {
            const std::string name =
                fmt::format("gamePublic/game/writeLetters/{}_{}", letter, letterCase == Capital ? "max" : "min");
            SCOPED_TRACE(name);
            const LetterForm form = LetterForm::load({letter}, letterCase);
            const std::optional<Image> outline = Image::load(name + "_line.png");
            const std::optional<Image> finished = Image::load(name + ".png");
            ASSERT_TRUE(outline && finished);
            // The points are used as pixel positions below, which holds only if the form's area is
            // exactly as large as the picture.
            ASSERT_EQ(form.outline.area.size(),
                      (Size{static_cast<float>(outline->width()), static_cast<float>(outline->height())}));
            const auto isInside = [&](Vec2 point) {
                const int column = static_cast<int>(std::lround(point.x));
                // Points count y upwards and picture rows count downwards, so in a picture 100
                // high y 0 is row 99 and y 99 is row 0.
                const int row = outline->height() - 1 - static_cast<int>(std::lround(point.y));
                return outline->pixel(column, row).a == 255 && finished->pixel(column, row).a == 255;
            };
            for (const Stroke& stroke : form.strokes) {
                // The loop below tests the end of each piece but not its beginning, so the first
                // point needs its own check.
                ASSERT_TRUE(isInside(stroke.points.front()));
                for (std::size_t i = 1; i < stroke.points.size(); ++i) {
                    const Vec2 from = stroke.points[i - 1];
                    const Vec2 to = stroke.points[i];
                    const Vec2 middle = (from + to) * 0.5F;
                    // A vector at right angles to the piece, as long as the tolerance. From (0, 0)
                    // to (0, 10) with tolerance 20 it is (-10, 0) times 2, which is (-20, 0).
                    // Neighbouring points must differ, because their distance is the divisor.
                    const Vec2 across = Vec2{from.y - to.y, to.x - from.x} * (stroke.tolerance / from.distanceTo(to));
                    EXPECT_TRUE(isInside(to) && isInside(middle + across) && isInside(middle - across))
                        << "between points " << i - 1 << " and " << i;
                }
            }
        }
    }
}

// One item covers both cases, so finishing the capital must neither light Next nor file a record.
// The star and the single record come after the small letter.
TEST_F(LetterPage, BothCasesAreTheCapitalThenTheSmallLetterForOneStar) {
    open({write("T", "null")});
    child.wait(0.6);
    EXPECT_TRUE(child.sees("smallPlane.png"));
    trace("t", Capital);
    child.wait(kClip + 1.6);
    EXPECT_FALSE(isNextYellow() || child.sees("t_max_line.png"));
    EXPECT_EQ(middleOf(child.waitFor("t_min_line.png")), percent(50, 50));
    EXPECT_TRUE(child.sees("smallCar.png"));

    // Starts at the vehicle, where a stroke would normally be taken up, so an empty result shows
    // that the page is not accepting touches yet and not that the drag missed.
    child.drag({vehicle(), vehicle() - Vec2{0, 90}});
    EXPECT_EQ(segmentsDrawn(), 0U) << "the small letter has not begun yet";
    child.wait(1);
    trace("t", Small);
    child.wait(kClip + 0.1);
    // The strokes are counted from 1 again for the second letter, and each letter's own voice
    // follows its last stroke.
    EXPECT_THAT(voices(), ElementsAre("1.mp3", "2.mp3", "uppert.mp3", "1.mp3", "2.mp3", "lowert.mp3"));
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("Tnull"), WrongCounts("0")));
    EXPECT_EQ(starsPossible(), 1);
}

TEST_F(LetterPage, TheDemonstrationShowsEveryStrokeAndThenHandsOver) {
    open({write("x", "min", "ShowLetterOrder")});
    const auto strokes = strokesOnScreen("x", Small);
    // Gives the time waited until the clip has been played at least once. It can therefore time a
    // clip's first playing only; asked again for the same clip, it would be satisfied at once.
    const auto hears = [this](const char* clip) { return child.waitUntil([&] { return timesPlayed(clip) > 0; }); };

    // A point every 0.1 s.
    EXPECT_NEAR(hears("w_1.mp3"), 0.5 + 0.1 * static_cast<double>(strokes[0].size() - 1), 0.1);
    EXPECT_LT(vehicle().distanceTo(strokes[0].back()), 0.1);
    hears("w_2.mp3");
    // A stroke of n points has n - 1 segments, so two strokes together have two fewer segments
    // than points.
    EXPECT_EQ(segmentsDrawn(), strokes[0].size() + strokes[1].size() - 2);
    EXPECT_NEAR(hears("w_lowerx.mp3"), kClip + 0.3, 0.05);
    // The demonstration's lines are wiped by the time the letter is spoken, which leaves an empty
    // outline for the child.
    EXPECT_EQ(segmentsDrawn(), 0U);
    EXPECT_NEAR(hears("writelowerx.mp3"), kClip + 0.8, 0.05);
    // The finished picture is already on the page but fully transparent, so its presence alone
    // does not mean the letter is done.
    EXPECT_EQ(child.waitFor("x_min.png").opacity(), 0);

    child.drag(strokes[0]);
    EXPECT_EQ(segmentsDrawn(), 0U) << "the instruction is not over";
    child.wait(kClip + 0.5);
    trace("x", Small);
    child.wait(kClip + 0.1);
    // The first four voices belong to the demonstration and its instruction, the last three to the
    // child's own tracing.
    EXPECT_THAT(voices(),
                ElementsAre("1.mp3", "2.mp3", "lowerx.mp3", "writelowerx.mp3", "1.mp3", "2.mp3", "lowerx.mp3"));
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_F(LetterPage, LeavingTheStrokeWipesOnlyThatTouchAndSendsTheVehicleBack) {
    open({write("l", "max")});
    child.wait(0.6);
    const Path path = strokesOnScreen("l", Capital)[0];
    // Follows the stroke's line exactly but starts at its fifth point, so only the place of the
    // start can be the reason for refusing it.
    child.drag({path[4], path[8]});
    EXPECT_EQ(segmentsDrawn(), 0U) << "a stroke begins at its start";

    // A correct first touch over points 0 to 6. Its segments are the amount that has to survive
    // the mistake made next.
    child.drag({path[0], path[6]});
    const std::size_t kept = segmentsDrawn();
    EXPECT_GT(kept, 0U);
    // Goes on correctly from point 6 to point 10 and then leaves sideways by 200, so this touch
    // does draw something before it is lost.
    child.drag({path[6], path[10], path[10] + Vec2{200, 0}});
    child.wait(0.3);
    EXPECT_EQ(segmentsDrawn(), kept);
    // The vehicle returns to where the good touch ended, between points 5 and 6. The stroke runs
    // downwards here, so point 6 has the smaller y.
    EXPECT_THAT(vehicle().y, AllOf(testing::Le(path[5].y), testing::Ge(path[6].y)));
    EXPECT_EQ(vehicle().x, path[6].x);

    child.drag({path.begin() + 6, path.end()});
    EXPECT_EQ(child.waitFor("vehicle").rotation(), -90);
    // Long enough for two clips in a row, the stroke's and then the letter's, with a little to
    // spare.
    child.wait(2 * kClip + 0.1);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_F(LetterPage, NextNearTheEndOfTheVoiceFilesNothingUnderTheNextQuestion) {
    open({write("l", "min"), write("o", "min")});
    child.wait(0.6);
    trace("l", Small);
    // trace returns as the letter's voice starts, so Next is pressed 0.3 s into a clip of 0.5 s.
    // The star is not yet earned then, and it must not be credited to the second item once the
    // page has moved on.
    child.wait(kClip - 0.2);
    ASSERT_EQ(timesPlayed("lowerl.mp3"), 1);
    pressNext();
    child.wait(1);
    EXPECT_THAT(finishRun(), AllOf(Stars(0), Records()));
}

TEST_F(LetterPage, StrokesSkipAStepThatIsNoListAndEndAtAMissingOne) {
    // step_1 is a number and is passed over, step_2 is read, and the absent step_3 ends the
    // reading, so step_4 is never reached. The "80" of step_2 gives a tolerance of 20, and its
    // point has no p_y, which counts as 0.
    scratch.write(kStrokeFile, R"({"l_min": {"step_1": 7, "step_2": ["80", {"p_x": "1.5"}], "step_4": ["90", {}]}})");
    const auto strokes = analyzeJson(kStrokeFile, "l_min");
    ASSERT_EQ(strokes.size(), 1U);
    EXPECT_EQ(strokes[0].tolerance, 20);
    EXPECT_THAT(strokes[0].points, ElementsAre(Vec2{1.5F, 0}));
}

// One way to make set-up fail. The file and message are strings that own their text, because some
// are put together at run time and a plain pointer would be left dangling.
struct BadLetter {
    const char* name;
    const char* letter;
    std::string file;
    const char* content;
    std::string message;
};

class BadLetters : public LetterPage, public testing::WithParamInterface<BadLetter> {};

TEST_P(BadLetters, FailTheSetUp) {
    // Null content means that no file is replaced, as in the case where the letter itself is at
    // fault.
    if (GetParam().content) scratch.write(GetParam().file, GetParam().content);
    open({write(GetParam().letter, "")});
    expectErrorAndLeave("WriteLettersFather.cpp", "init", GetParam().message);
}

// The small letter's picture is the second one needed, so its error shows that set-up loads both
// cases before the capital is traced.
const std::string kSmallPicture = "gamePublic/game/writeLetters/a_min.png";

INSTANTIATE_TEST_SUITE_P(
    , BadLetters,
    testing::Values(
        BadLetter{"Unknown", "7", "", nullptr, "no strokes for 7_max"},
        BadLetter{"NoJson", "a", kStrokeFile, "{", fmt::format("cannot parse {}", kStrokeFile)},
        BadLetter{"NoPoints", "a", kStrokeFile, R"({"a_max": {"step_1": ["80"]}})", "step_1 has no points"},
        BadLetter{"TooThin", "a", kStrokeFile, R"({"a_max": {"step_1": ["40", {}]}})", "step_1 is not wider than 40"},
        BadLetter{"OddPoint", "a", kStrokeFile, R"({"a_max": {"step_1": ["80", {"p_x": []}]}})",
                  "a stroke holds an unreadable number"},
        BadLetter{"NoPictureOfTheSecondCase", "a", kSmallPicture, "", "cannot load the picture " + kSmallPicture}),
    [](const auto& test) { return test.param.name; });

}  // namespace
