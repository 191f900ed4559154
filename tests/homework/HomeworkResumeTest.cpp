/*
 * Leaves a lesson of four items midway, opens it again and checks what is offered and what the
 * progress file holds. The file is named after the user and the paper. It is written when the
 * child confirms leaving, read when the lesson opens, and removed on starting again or on closing
 * the result. Many tests begin with `leaveOnTheThirdItem`, which produces the sound file that they
 * then continue from, damage or compare.
 */
#include <filesystem>

#include "shared/ResumeFile.h"
#include "support/HomeworkRun.h"

namespace testing_support {
namespace {

using namespace zorbi;
using testing::AllOf;

class HomeworkResume : public HomeworkRun {
protected:
    HomeworkResume() {
        // Short clips, so that `hearOut` soon sees next turn yellow.
        host.everyClipLength = 0.5F;
        host.answers["getUserId"] = std::string("amy");
    }

    void openLesson() { open({listening("a"), listening("b"), listening("c"), listening("d")}); }
    void hearOut() { child.waitFor("nextYellow.png"); }
    void confirmClose() {
        child.tap("close");
        child.tap("confirmClose");
        // Forgets this departure, so that a later look at the host tells only of what came after
        // it.
        host.calls.clear();
    }
    /// Earns the star of "a", skips "b", earns that of "c" and leaves there.
    void leaveOnTheThirdItem() {
        // The second press leaves "b" before it is heard out, so "b" gets neither a star nor a
        // record.
        openLesson();
        hearOut();
        pressNext();
        pressNext();
        hearOut();
        confirmClose();
    }
    bool isOffered() const { return child.sees("cboard"); }
    /// As a page that was heard out records itself.
    static ValueMap record(const char* id, Value wrongTries = "0") {
        return ValueMap{{"questionId", id}, {"consumeTime", 1}, {"allWrongCount", std::move(wrongTries)}};
    }

    const std::string file = writable.path() + "progressData/amy_paper.plist";
};

TEST_F(HomeworkResume, ContinuingPlaysTheItemAgainWithoutCountingItTwice) {
    leaveOnTheThirdItem();
    // The item left on, number 2 counted from 0, has its record in the list but is missing from
    // the star counts. Those cover what came before it: one star earned, by "a", of two possible.
    // Continuing plays "c" again, so its star is added once and its record is not doubled.
    EXPECT_EQ(files::readPropertyList(file), (ValueMap{{"questionVector", ValueList{record("a"), record("c")}},
                                                       {"curQuestionTag", 2},
                                                       {"beforeCurTitleRightNum", 1},
                                                       {"beforeCurTitleAllStar", 2},
                                                       {"rightQuestionCount", 2}}));

    openLesson();
    EXPECT_THAT(dynamic_cast<Label&>(child.waitFor("label4")).text(), testing::HasSubstr("3"));
    // The lesson must not start or close underneath while the offer is open.
    child.tap("next");
    child.tap("close");
    EXPECT_FALSE(child.sees("gameLayer") || child.sees("closeTX"));

    child.tap("continue");
    EXPECT_FALSE(isOffered());
    // The third of four items, so three quarters of the full width of 746.
    EXPECT_FLOAT_EQ(child.waitFor("progress").width(), 746.0F * 3 / 4);
    hearOut();
    EXPECT_THAT(finishRun(), AllOf(Stars(2), Records("a", "c")));
    EXPECT_EQ(starsPossible(), 4);

    // The file outlives the end of the run and goes when the result is closed, so a child who
    // drops out before that can still resume.
    EXPECT_TRUE(files::exists(file));
    child.tap("resultClose");
    EXPECT_FALSE(files::exists(file));
}

TEST_F(HomeworkResume, StartingAgainForgetsEverything) {
    leaveOnTheThirdItem();
    openLesson();
    child.tap("restart");
    EXPECT_FALSE(files::exists(file));
    EXPECT_THAT(finishRun(), AllOf(Stars(0), Records()));
    EXPECT_EQ(starsPossible(), 4);
}

TEST_F(HomeworkResume, TheBackKeyNeitherWritesNorRemovesTheFile) {
    openLesson();
    child.back();
    EXPECT_TRUE(host.isBack());
    EXPECT_FALSE(files::exists(file));

    host.calls.clear();
    leaveOnTheThirdItem();
    openLesson();
    // Pressed while the offer is open, which leaves the choice undecided and the file in place.
    child.back();
    EXPECT_TRUE(host.isBack());
    EXPECT_TRUE(files::exists(file));
}

TEST_F(HomeworkResume, AnotherUserAndModelOneAreOfferedNothing) {
    leaveOnTheThirdItem();
    const auto saved = files::read(file);
    // The user's id is part of the file name, so another user looks for a different file.
    host.answers["getUserId"] = std::string("ben");
    openLesson();
    EXPECT_FALSE(isOffered());

    host.answers["getUserId"] = std::string("amy");
    session.setModel(1);
    openLesson();
    EXPECT_FALSE(isOffered());
    confirmClose();
    // Under model 1 the file is neither offered nor overwritten on leaving.
    EXPECT_EQ(files::read(file), saved);
}

TEST_F(HomeworkResume, AnUnsoundFileCountsAsAbsent) {
    leaveOnTheThirdItem();
    const ValueMap sound = files::readPropertyList(file);
    const std::string bytes = files::read(file).value();
    // A lesson from the beginning shows the first of four items, a quarter of the width.
    const auto expectFreshStart = [this] {
        openLesson();
        EXPECT_FALSE(isOffered());
        EXPECT_FLOAT_EQ(child.waitFor("progress").width(), 746.0F / 4);
    };

    // Each entry replaces one field of a sound file for four items that was left on item 2. A null
    // value stands for a missing field.
    const std::vector<std::pair<std::string, Value>> damages = {
        {"curQuestionTag", 5},
        {"curQuestionTag", -1},
        {"curQuestionTag", "two"},
        {"beforeCurTitleRightNum", 2147483647},
        {"questionVector", ValueList{ValueMap{{"questionId", "a"}}}},
        {"rightQuestionCount", Value()},
        // Records of items that the run cannot have reached, or more of one than the list has.
        {"questionVector", ValueList{record("a"), record("d")}},
        {"questionVector", ValueList{record("z")}},
        {"questionVector", ValueList{record("a"), record("a"), record("c")}},
        // Wrong tries that the run would not have written, and that would reach the teacher as they stand.
        {"questionVector", ValueList{record("a", R"(a,b,"\)")}},
        {"questionVector", ValueList{record("a", "1,")}},
        {"questionVector", ValueList{record("a", ",1")}},
        {"questionVector", ValueList{record("a", "1,,2")}},
        {"questionVector", ValueList{record("a", "-1")}},
        {"questionVector", ValueList{record("a", "+1")}},
        {"questionVector", ValueList{record("a", "01")}},
        {"questionVector", ValueList{record("a", " 1")}},
        {"questionVector", ValueList{record("a", "99999999999")}},
        {"questionVector", ValueList{record("a", 2)}},
    };
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        // Starts from the sound file each time, so each round tests one damage alone.
        ValueMap damaged = sound;
        damaged.erase(key);
        if (!value.isNull()) damaged[key] = value;
        ASSERT_TRUE(files::writePropertyList(file, damaged));
        expectFreshStart();
    }
    // Half a file, as an interrupted write would leave it.
    ASSERT_TRUE(files::write(file, bytes.substr(0, bytes.size() / 2)));
    expectFreshStart();
}

TEST_F(HomeworkResume, WrongTriesAsTheRunWritesThemAreResumed) {
    leaveOnTheThirdItem();
    ValueMap saved = files::readPropertyList(file);
    for (const char* wrongTries : {"", "0", "3,0,12", "100000000"}) {
        SCOPED_TRACE(wrongTries);
        // The other fields stay as they were, and a list with one record is accepted here. So what
        // gets the similar entries of the test above refused is their wrong tries, not the length
        // of the list.
        saved["questionVector"] = ValueList{record("a", wrongTries)};
        ASSERT_TRUE(files::writePropertyList(file, saved));
        openLesson();
        EXPECT_TRUE(isOffered());
    }
}

TEST_F(HomeworkResume, AFileFromBeforeTheListsIdsChangedIsReplaced) {
    leaveOnTheThirdItem();
    // The paper is the same but "c" is now "c2", so the saved record of "c" matches no item and
    // the file is not used.
    open({listening("a"), listening("b"), listening("c2"), listening("d")});
    EXPECT_FALSE(isOffered());
    hearOut();
    confirmClose();
    // Nothing of the old file is left. The child leaves on the first item, so its record is there
    // while the counts of what came before are 0.
    EXPECT_EQ(files::readPropertyList(file), (ValueMap{{"questionVector", ValueList{record("a")}},
                                                       {"curQuestionTag", 0},
                                                       {"beforeCurTitleRightNum", 0},
                                                       {"beforeCurTitleAllStar", 0},
                                                       {"rightQuestionCount", 0}}));
}

TEST_F(HomeworkResume, IdsCannotLeadOutOfTheFolder) {
    // The length is given because the id contains a zero character, at which a plain literal would
    // end.
    const ResumeFile hostile("../../amy", std::string("/../x\0y", 7));
    const ResumePoint point{.item = 1, .starsEarned = 1};
    hostile.write(point);
    // Two ids are enough for item 1 to lie within the list.
    EXPECT_EQ(hostile.read(std::vector<std::string>(2)), point);

    // Takes the first entry of the folder, so the file has to have been created there and not
    // further up.
    const std::filesystem::path written = *std::filesystem::directory_iterator(writable.path() + "progressData");
    EXPECT_EQ(written.extension(), ".plist");
}

TEST_F(HomeworkResume, TheChildLeavesEvenWhenTheFileCannotBeWritten) {
    // A file of that name keeps the folder from being created, so saving fails. The child still
    // gets out, and no error is shown.
    writable.write("progressData", "a file where the folder should be");
    openLesson();
    child.tap("close");
    child.tap("confirmClose");
    EXPECT_TRUE(host.isBack());
    EXPECT_EQ(errorBox(), "");
}

}  // namespace
}  // namespace testing_support
