/*
 * Feeds faulty lesson lists to the paper and checks how it gives up. Most tests change one thing
 * in a good list or entry, start it and let expectError compare the error box and the calls to the
 * host. The faults range from the list as a whole, through single entries, to pages reached later
 * in the run. One fault, a word with too many tiles, is not reported as an error: it is graded as
 * wrong.
 */
#include <fstream>
#include <regex>

#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

class BadPaper : public PaperStage {
protected:
    // Waits until the host has control again, then looks at the error box. Line numbers such as
    // __123__ are replaced by __N__, so the expected texts survive edits to the sources. The host
    // must have been called back exactly once and must have received no grades.
    void expectError(const std::string& message) {
        waitForHost();
        EXPECT_THAT(std::regex_replace(errorBox(), std::regex("__[0-9]+__"), "__N__"), HasSubstr(message));
        EXPECT_EQ(host.count("callClickBack"), 1);
        EXPECT_EQ(host.count("callUploadingGrade"), 0);
    }

    // Turns each letter into a part of its own that the child has to fill in, so "cat" gives three
    // gaps.
    static ValueList gaps(const std::string& letters) {
        ValueList parts;
        for (const char letter : letters) parts.emplace_back(ValueMap{{"lack", true}, {"word", std::string{letter}}});
        return parts;
    }
};

// A good list needs a playable entry and a closing one of style "End". Without "End" the style is
// not found; with "End" alone no page can be made, and the Chinese message says that no matching
// game type was found.
TEST_F(BadPaper, ABadListIsRefusedBeforeTheCountdown) {
    const ValueMap dog = entry("ListenSelectPicture-2");
    const std::vector<std::tuple<std::string, engine::Value, std::string>> cases = {
        {"paperTime", {}, "QJ_1802LHLoading.cpp__update__N__{pets<<key(\"paperTime\")not found>>}"},
        {"paperTime", ValueList{}, "__update__"},
        {"paperTime", -1, "paperTime out of range"},
        {"paperId", {}, "__getInfo__N__{pets<<key(\"paperId\")not found"},
        {"data", {}, "QJ_1802LHSceneLayer.cpp__getInfo__N__{pets<<key(\"data\")not found"},
        {"data", "text", "__getInfo__"},
        {"data", ValueList{dog, "End"}, "__getInfo__"},
        {"data", ValueList{dog, ValueMap{}}, "key(\"style\")not found"},
        {"data", ValueList{}, "style(\"End\")not found"},
        {"data", ValueList{dog}, "style(\"End\")not found"},
        {"data", ValueList{ValueMap{{"style", "End"}}}, "__addGame__N__{pets<<找不到对应的游戏类型"},
    };
    for (const auto& [key, value, message] : cases) {
        SCOPED_TRACE(key + ": " + message);
        ValueMap list = listOf({dog});
        // The key goes first, and a null value in the table leaves it out; any other value takes
        // its place.
        list.erase(key);
        if (!value.isNull()) list[key] = value;
        const double began = child.now();
        start(list);
        expectError(message);
        // The refusal must come within 2.1 seconds, so an error that is noticed only later fails
        // here even if its text is right.
        EXPECT_LT(child.now() - began, 2.1);
    }
}

// Each case spoils one entry, and the message tells which check caught it. Options are compared
// with their letter case: "Ball" is none of them, though "ball" is the right answer of the same
// entry elsewhere.
TEST_F(BadPaper, AnEntryThatCannotBePlayedShowsWhy) {
    const std::string noneIsRight = "the right answer is none of the options";
    const ValueMap dialogue = entry("PicDuologue-1").at("content").at(0).asMap();
    // The dialogue's fields lie one level down, inside the content list, so a change to one of
    // them has to bring a whole new content with it.
    const auto dialogueWith = [&dialogue](const std::string& key, const engine::Value& value) {
        ValueMap changed = dialogue;
        changed[key] = value;
        return ValueMap{{"content", ValueList{changed}}};
    };
    // Stands second, after a line taken from the lesson as it is, so that the order gets past the
    // size()<2 check and this line is what draws the error.
    const ValueMap lineWithoutText{{"headtag", "0"}, {"showtext", "Hi"}, {"headaudio", "null"}};
    const std::vector<std::tuple<std::string, ValueMap, std::string>> cases = {
        {"QJ_1802LHGuide-1", {{"part", {}}}, "key(\"audio|theme|part|description\")not found"},
        {"QJ_1802LHGuide-1", {{"theme", "Dancing"}}, "i_img==null"},
        {"QJ_1802LHGuide-1", {{"topic_id", {}}}, "__completeTest__N__"},
        {"LookWordFill-1", {{"rightaudio", {}}}, "key(\"isExample|...\")not found"},
        {"LookWordFill-1", {{"text", ValueList{"ball"}}}, "size()<2"},
        {"LookWordFill-1", {{"right", "Ball"}}, noneIsRight},
        {"LookWordSelectWord-1", {{"isAuto", {}}}, "key(\"text|...\")not found"},
        {"LookWordSelectWord-1", {{"text", "A fish"}}, "initView() error!"},
        {"LookWordSelectWord-1", {{"text", ValueList{}}}, "initView() error!"},
        {"LookWordSelectWord-1", {{"right", "A cow"}}, noneIsRight},
        {"ListenSelectPicture-2", {{"content", ValueList{}}}, "<< not found"},
        {"ListenSelectPicture-2", {{"content", ValueList{ValueMap{}, ValueMap{}}}}, "key(\"image\")not found"},
        {"ListenSelectPicture-2", {{"content", ValueList{"cat.png", "dog.png"}}}, "init() error!"},
        {"ListenSelectPicture-2", {{"rightimage", "cow.png"}}, noneIsRight},
        {"ListenLookFill-1", {{"image", "null"}}, "downLoadpets/null not found"},
        {"ListenLookFill-1", {{"text", ValueList{"bird"}}}, "init() error!"},
        {"ListenLookFill-1", {{"rightOptions", 2}}, noneIsRight},
        // Its sound is of the wrong kind, though a right answer would not play it.
        {"ListenLookFill-1", {{"rightaudio", ValueList{"yes.mp3"}}}, "init() error!"},
        {"SpellWord-1", {{"content", ValueList{ValueMap{{"lack", true}}}}}, "key(\"lack|word\")not found"},
        {"SpellWord-1", {{"text", "rabbits"}}, "does not spell"},
        {"QJ_1802LHTintage-1", {{"mainAudio", ValueList{}}}, "size()==0"},
        {"QJ_1802LHTintage-1", {{"wrongImg", ValueList{"cat.png", "dog.png"}}}, "__initSpr__N__{pets<< not found"},
        {"QJ_1802LHTintage-1", {{"wrongColor", "teal"}}, "teal.png not found"},
        {"PicDuologue-1", {{"content", ValueList{}}}, "size()==0"},
        {"PicDuologue-1", {{"content", ValueList{ValueMap{}}}}, "key(\"order|...\")not found"},
        {"PicDuologue-1", dialogueWith("headimage", ValueList{}), "init() error!"},
        {"PicDuologue-1", dialogueWith("order", ValueList{dialogue.at("order").at(0)}), "size()<2"},
        {"PicDuologue-1", dialogueWith("order", ValueList{dialogue.at("order").at(0), lineWithoutText}),
         "key(\"headaudio|...\")not found"},
    };
    for (const auto& [id, changes, message] : cases) {
        SCOPED_TRACE(id + ": " + message);
        start(listOf({entry(id, changes)}));
        expectError(message);
    }
}

// The error text carries a source file's name and a line number, and both must lead to the code
// that asked for the key. A wrong name leaves the line empty, so the test fails then too.
TEST_F(BadPaper, TheErrorTextPointsAtTheLineThatRefusedTheList) {
    ValueMap list = listOf({entry("SpellWord-1")});
    list.erase("paperId");
    start(list);
    waitForHost();

    const std::string text = errorBox();
    std::smatch site;
    // The first group is the file's name, the second the line number.
    ASSERT_TRUE(std::regex_search(text, site, std::regex("^(.*)__getInfo__([0-9]+)__")));
    std::ifstream source(sourceFolder() + "src/QJ_201802NewExercise/" + site.str(1));
    std::string line;
    // Lines count from 1, so reading that many leaves the reported line itself in the string.
    for (int left = std::stoi(site.str(2)); left > 0; --left) std::getline(source, line);
    EXPECT_THAT(line, HasSubstr("\"paperId\""));
}

// All eleven letters of "caterpillar" are gaps. With no tile shown, the check grades the word
// false with time 0, even as an example, and the grade of the picture item before it goes up in
// the same list.
TEST_F(BadPaper, AWordWithTooManyTilesGetsNoneAndTheEarlierGradesStillGoUp) {
    for (const bool isExample : {false, true}) {
        const ValueMap word{{"text", "caterpillar"}, {"content", gaps("caterpillar")}, {"isExample", isExample}};
        open({entry("ListenSelectPicture-2"), entry("SpellWord-1", word)}, 1);
        answer({"dog.png"});
        waitForNextPage();
        tap("check");
        EXPECT_FALSE(child.sees("c_s_y_l2.png"));
        waitForHost();
        EXPECT_EQ(host.grades(), R"([{"topicId":"ListenSelectPicture-2","result":true,"time":4},)"
                                 R"({"topicId":"SpellWord-1","result":false,"time":0}])");
    }
}

// The first page runs to its end without an answer, so the unknown style is met only when its turn
// comes. The outcome is the same as for a bad list: an error box and no grades.
TEST_F(BadPaper, ALaterPageOfAnUnknownStyleEndsThePaper) {
    open({entry("QJ_1802LHGuide-1"), {{"style", "Song"}}});
    expectError("找不到对应的游戏类型");
}

TEST_F(BadPaper, TheReviewerNeedsEachPagesName) {
    // Has to be set before the start, because the name is asked for while the paper is being set
    // up.
    host.answers["sendMSG_getIsPaperTest"] = true;
    start(listOf({entry("SpellWord-1", {{"name", {}}})}));
    expectError("__init__N__{pets<<key(\"name\")not found");
}

}  // namespace
}  // namespace zorbi
