/*
 * Cuts the samples' lists and game files into subjects, each holding one intact piece and the path
 * at which the library looks for it, and puts a changed piece back at that path. `all` builds the
 * fixed groups first and then sorts list items into groups by their style. `write` surrounds the
 * piece with what a play needs to reach it, such as a list with a page to go on to. Building the
 * subjects also moves the global wall clock and random seed, so a play has to set its own clock
 * from `clock`.
 */
#include "system/damaged/Subject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/files/Json.h"
#include "system/damaged/Damage.h"

namespace damaged {

using namespace engine;
using namespace testing_support;
using Kind = Subject::Kind;

namespace {

constexpr const char* kList = "res/kind2/pets/HomeWorkList.plist";
constexpr const char* kPaper = "res/QJ_201802NewExercise/downLoadpets/MidHomeWorkList.plist";
constexpr const char* kStrokes = "gamePublic/game/writeLetters/lettersInfo.txt";

ValueMap end() { return {{"style", "End"}}; }

ValueMap homeworkOf(const ValueList& items) {
    return {{"paperId", "p"}, {"picname", ValueList{"cat.png"}}, {"audioname", ValueList{"cat.mp3"}}, {"data", items}};
}

/// The strokes of a few letters: the whole alphabet is slow to read.
ValueMap strokesOf(const std::vector<std::string>& letters) {
    // Static, so the big file is parsed once per process, on the first call, however many subjects
    // need letters.
    static const Value all = files::readJson(packFolder() + kStrokes);
    ValueMap some;
    for (const std::string& letter : letters) some[letter] = all.at(letter);
    return some;
}

Value sampleList(const std::string& name) { return files::readPropertyList(sourceFolder() + "samples/" + name); }

// `subject` is a template: each item gets a copy in which `intact` is replaced, while kind,
// sample, file and `plainItem` carry over. The prefix keeps paper items apart from homework items
// of the same style.
void addItems(std::vector<Subject::Group>& groups, const std::string& prefix, const Subject& subject,
              const Value& list) {
    for (const Value& item : list.at("data").asList()) {
        if (item.at("style") == Value("End")) continue;
        const std::string name = prefix + item.at("style").asString();
        auto group = std::ranges::find(groups, name, &Subject::Group::name);
        // `insert` returns the new group, so the iterator is valid below whether the group was
        // found or made. Three items of one style thus end up as three subjects in one group.
        if (group == groups.end()) group = groups.insert(group, {name});
        Subject& added = group->subjects.emplace_back(subject);
        added.intact = item;
        // The plain item itself has nothing simpler to lean on, so its own fixed files must still
        // be tried.
        if (item == added.plainItem) added.plainItem = {};
    }
}

/// The list's own keys, around one item.
Value rootOf(const Value& list, std::size_t item) {
    ValueMap root = list.asMap();
    root["data"] = ValueList{list.at("data").at(item), end()};
    return root;
}

// The folder is used twice: under the homework sample for reading, and under the sample's
// `loadingPath` for the place to write.
Subject loading(const std::string& type, const std::string& folder) {
    Sample sample = Sample::named("homework");
    sample.loading = type;
    const std::string file = folder + "/loading.plist";
    return {Kind::Loading, sample, sampleList("homework/" + file), sample.loadingPath + '/' + file};
}

/// One game of the spell loading screen, with a clock that has its list drawn.
Subject askGame(const std::string& list, std::size_t game, std::vector<std::string> words) {
    Subject subject = loading("Spell", "loading-spell");
    // The other list and the other games are dropped, so the play can meet just this game, which
    // is the one that `words` fits.
    subject.intact = ValueMap{{list, ValueList{subject.intact.at(list).at(game)}}};
    subject.words = std::move(words);
    // Goes forward one millisecond at a time until the first draw after seeding picks the wanted
    // list: 0 stands for "robotAsk", 1 for the other. If 1'700'000'000'000 draws 1 and "robotAsk"
    // is wanted, the next try is 1'700'000'000'001. The clock that fits stays in the subject.
    for (;; ++subject.clock) {
        setWallClock(subject.clock);
        seedRandomFromMilliseconds();
        if ((randomIndex(2) == 0) == (list == "robotAsk")) return subject;
    }
}

Subject game(const std::string& name, const std::string& folder) {
    const Sample sample = Sample::named(name);
    return {Kind::Game, sample, files::readJson(sourceFolder() + "samples/" + name + "/nameInfo.txt"),
            fmt::format("updateRes/read_{}/intensiveReadingGame/{}/nameInfo.txt", sample.issue, folder)};
}

}  // namespace

std::vector<Subject::Group> Subject::all() {
    const Sample homework = Sample::named("homework");
    const Sample paper = Sample::named("paper");
    const Value homeworkList = sampleList("homework/HomeWorkList.plist");
    const Value paperList = sampleList("paper/MidHomeWorkList.plist");
    const Value listening = homeworkList.at("data").at(1);

    // The fixed positions 4, 3, 0 and 1 depend on the order of entries in the sample files, so
    // reordering a sample changes what is tested here.
    std::vector<Group> groups = {
        {"List", {{Kind::List, homework, rootOf(homeworkList, 4), kList}}},
        {"PaperList", {{Kind::PaperList, paper, rootOf(paperList, 3), kPaper}}},
        {"MusicLoading", {loading("Music", "loading-music")}},
        {"RobotAsks", {askGame("robotAsk", 0, {"Yes", "I", "do"})}},
        {"ChildAsks", {askGame("userAsk", 1, {"What", "is", "your", "name"})}},
        {"Quiz", {game("quiz", "bookQuestion_gameRes")}},
        {"Speak", {game("speak", "speakAndTurn_gameRes")}},
        {"Cards", {game("cards", "speakAndTurn_gameRes")}},
        {"Strokes", {{Kind::Strokes, homework, strokesOf({"d_max"}), kStrokes}}},
    };
    addItems(groups, "", {Kind::Item, homework, {}, kList, listening}, homeworkList);
    addItems(groups, "Paper", {Kind::PaperItem, paper, {}, kPaper, paperList.at("data").at(0)}, paperList);
    return groups;
}

void Subject::write(AppStage& stage, const Value& data) const {
    const ValueMap after{{"style", "LeadLayer"}, {"title", kNextTitle}, {"image", ""}, {"audio", "welcome.mp3"}};
    switch (kind) {
        case Kind::Item:
            // Asks the intact item, because `data` may have lost its "letter" key and the page's
            // strokes should be there all the same.
            if (intact.asMap().contains("letter")) {
                stage.scratch.write(kStrokes, toJson(strokesOf({"c_min", "c_max", "d_min", "d_max"})));
            }
            return stage.writePropertyList(file, homeworkOf({data, after}));
        case Kind::PaperItem:
            return stage.writePropertyList(file,
                                           {{"paperId", "p"}, {"paperTime", 10}, {"data", ValueList{data, end()}}});
        case Kind::Loading:
            // A loading screen needs a run behind it, so the list gets a single lead page. The
            // loading list itself is then written by the case below.
            stage.writePropertyList(kList, homeworkOf({after}));
            [[fallthrough]];
        case Kind::List:
        case Kind::PaperList:
            return stage.writePropertyList(file, data.asMap());
        case Kind::Strokes:
            // The page asks for letter "d" in size "max", which matches the only entry, "d_max",
            // of the Strokes subject. The strokes are then written as JSON below, like a game's
            // file.
            stage.writePropertyList(
                kList, homeworkOf({ValueMap{{"style", "ShowLetterOrder"}, {"letter", "d"}, {"bs", "max"}}, after}));
            [[fallthrough]];
        case Kind::Game:
            stage.scratch.write(file, toJson(data));
    }
}

}  // namespace damaged
