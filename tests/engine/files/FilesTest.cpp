/*
 * Runs the engine's file functions on real folders: finding names along search paths, writing
 * files, and reading property lists and JSON. The fixture supplies the scratch and writable
 * folders and the captured log. Damaged input must come back as an empty map or a null value with
 * exactly one log line that names the file.
 */
#include <climits>
#include <filesystem>

#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "support/Stage.h"

using namespace engine;
using namespace testing;
using testing_support::TempFolder;

using Files = testing_support::Stage;

TEST_F(Files, TheFirstSearchPathWinsAndAMissIsNotRemembered) {
    const TempFolder root;
    // The last character, a slash, is cut off here, and writablePath must give it back.
    files::setFolders(root.path(), writable.path().substr(0, writable.path().size() - 1));
    EXPECT_EQ(files::writablePath(), writable.path());
    files::addSearchPath("lesson");
    files::addSearchPath("");
    files::addSearchPath(scratch.path());

    EXPECT_EQ(files::fullPath("a.png"), "");
    // The files are written from the last search path to the first, so each must win over the one
    // before. A remembered miss or an older find would fail here.
    for (const auto& [folder, name] :
         {std::pair{&std::as_const(scratch), "a.png"}, {&root, "a.png"}, {&root, "lesson/a.png"}}) {
        const std::string path = folder->write(name, "");
        EXPECT_EQ(files::fullPath("a.png"), path);
    }
    // An absolute path comes back unchanged even if nothing is there, unlike the empty answer for
    // a relative name.
    EXPECT_EQ(files::fullPath("/no/such.png"), "/no/such.png");
    EXPECT_FALSE(files::exists("/no/such.png"));
    EXPECT_EQ(files::read(root.path() + "lesson"), std::nullopt);
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesNothingBehind) {
    // A folder with a file inside stands where the list should go. It must be the only entry left,
    // with no half-written file beside it.
    writable.write("taken/inside", "");
    EXPECT_FALSE(files::writePropertyList(writable.path() + "taken", {}));
    EXPECT_FALSE(files::write(writable.path() + "missing/file", "bytes"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 1);
}

TEST_F(Files, ANameAndAPathAsLongAsTheSystemAllowsCanBeWritten) {
    // The name fills NAME_MAX exactly, so a writer that puts its bytes under a longer temporary
    // name first would fail.
    const std::string longest = std::string(NAME_MAX - 4, 'a') + ".png";
    ASSERT_TRUE(files::write(writable.path() + longest, "bytes"));
    EXPECT_EQ(files::read(writable.path() + longest), "bytes");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 1);
    EXPECT_FALSE(files::write(writable.path() + longest + "x", "bytes"));

    // A file of one letter in a folder so deep that the file's path is as long as a path can be.
    std::string folder = writable.path();
    // PATH_MAX counts the closing zero byte, and the file's one letter needs another, which leaves
    // PATH_MAX - 2 for the folder. Full names are added until the rest fits into one last name and
    // its slash.
    const auto left = [&folder] { return PATH_MAX - 2 - folder.size(); };
    while (left() > NAME_MAX + 1) folder += std::string(NAME_MAX, 'f') + '/';
    folder += std::string(left() - 1, 'g') + '/';
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    const std::string deepest = folder + 'a';
    ASSERT_EQ(deepest.size(), PATH_MAX - 1);
    ASSERT_TRUE(files::write(deepest, "deep"));
    EXPECT_EQ(files::read(deepest), "deep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(Files, APropertyListComesBackAsItWasWritten) {
    // These texts are easily lost on the way: blanks alone, markup signs, a carriage return, and
    // digits that must remain a text with their zeros.
    const ValueMap root = {{"texts", ValueList{"", " ", " <猫> & 😺\r\n", "007"}},
                           {"a & b", ValueMap{{"whole", -3}, {"real", 0.1}, {"yes", true}, {"no", false}}},
                           {"empty", ValueList{ValueList{}, ValueMap{}}}};
    ASSERT_TRUE(files::writePropertyList(scratch.path() + "list.xml", root));
    EXPECT_TRUE(files::readPropertyList("list.xml") == root) << *files::read("list.xml");

    // A stray byte in a key costs only that byte, not the whole file.
    ASSERT_TRUE(files::writePropertyList(scratch.path() + "stray.xml", {{"a\xFF", 1}, {"b", 2}}));
    EXPECT_TRUE(files::readPropertyList("stray.xml") == (ValueMap{{"a\uFFFD", 1}, {"b", 2}}));
}

TEST_F(Files, AnIntegerTooLongForAnIntKeepsItsDigits) {
    scratch.write("ids.plist", "<plist><dict><key>id</key><integer>20180203123456789</integer></dict></plist>");
    EXPECT_EQ(files::readPropertyList("ids.plist").at("id").asString(), "20180203123456789");
}

TEST_F(Files, ADamagedPropertyListIsEmptyAndNamedInTheLog) {
    const std::string start = "<plist><dict><key>good</key><true/><key>bad</key>";
    const std::string end = "</dict></plist>";
    std::string opening;
    std::string closing;
    // A reader that calls itself for each level could run out of stack at this depth.
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }

    // A stray byte met in reading costs the whole file, unlike one met in writing, which is
    // replaced.
    for (const std::string& xml : {std::string(), start, std::string("<plist><array/></plist>"),
                                   start + "<string>\xFF</string>" + end, start + opening + closing + end}) {
        logLines.clear();
        scratch.write("damaged.plist", xml);
        EXPECT_TRUE(files::readPropertyList("damaged.plist").empty());
        EXPECT_THAT(logLines, ElementsAre(HasSubstr("damaged.plist")));
    }
}

TEST_F(Files, ADamagedJsonFileIsNullAndNamedInTheLog) {
    scratch.write("good.json", R"({"cats": [1, "猫"]})");
    EXPECT_EQ(files::readJson("good.json").at("cats").at(1).asString(), "猫");

    // The last text is well-formed JSON apart from a byte that is not UTF-8, and that alone makes
    // it null.
    for (const std::string& json : {std::string(), std::string(R"({"cats": [1, )"), std::string("[\"\xFF\"]")}) {
        logLines.clear();
        scratch.write("damaged.json", json);
        EXPECT_TRUE(files::readJson("damaged.json").isNull());
        EXPECT_THAT(logLines, ElementsAre(HasSubstr("damaged.json")));
    }
}
