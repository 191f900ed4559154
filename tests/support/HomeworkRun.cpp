/*
 * Writes a homework list, opens it as a scene and takes the child through its pages. A change of
 * page is noticed on the old one: once it has been left or destroyed, the run waits for the slide
 * to finish. `finishRun` repeats this until the host has been called back or the result screen
 * shows. The matchers at the end read the uploaded JSON through `Upload::parse`.
 */
#include "support/HomeworkRun.h"

#include <rapidjson/document.h>

#include <stdexcept>

#include "app/PersonalApi.h"
#include "homework/PageSlide.h"
#include "homework/QJSC_HomeWorkScene.h"

namespace testing_support {

using namespace zorbi;

void HomeworkRun::open(const std::vector<ValueMap>& items) {
    ValueList data(items.begin(), items.end());
    data.emplace_back(ValueMap{{"style", "End"}});
    writePropertyList(PersonalApi::getGamePath("HomeWorkList.plist"), {{"paperId", kPaperId}, {"data", data}});
    openList();
}

void HomeworkRun::openList() {
    if (const Ref<Scene> homework = QJSC_HomeWorkScene::createScene()) {
        runScene(homework);
    } else {
        showErrorAndLeave();
    }
}

// Searches the whole running scene. A page that was left but is still in the tree is skipped; if
// several others remain, the last one visited wins.
QJ_HWBaseLayer& HomeworkRun::page() const {
    QJ_HWBaseLayer* current = nullptr;
    if (Scene* running = Director::get().runningScene()) {
        running->forEachInSubtree([&current](Node& node) {
            auto* candidate = dynamic_cast<QJ_HWBaseLayer*>(&node);
            if (candidate && !candidate->hasBeenLeft()) current = candidate;
        });
    }
    if (!current) throw std::runtime_error("no page is on stage:\n" + errorBox() + describeStage());
    return *current;
}

bool HomeworkRun::hasEnded() const { return host.isBack() || child.sees(resultScreen); }

void HomeworkRun::waitForArrival() {
    // The extra frame makes sure that the slide is over and not just at its last step. After the
    // end no page follows, so there is nothing to wait for.
    if (!hasEnded()) child.wait(PageSlide::kTime + Child::kFrame);
}

void HomeworkRun::pressNext() {
    // The page may be destroyed during the wait, where a plain pointer would dangle. An empty
    // `Weak` counts as left.
    const Weak<QJ_HWBaseLayer> current(&page());
    child.tapUntil("next", [&current] { return !current.get() || current->hasBeenLeft(); });
    waitForArrival();
}

void HomeworkRun::waitForNextItem() {
    const Weak<QJ_HWBaseLayer> current(&page());
    child.waitUntil([&current] { return !current.get() || current->hasBeenLeft(); });
    waitForArrival();
}

// Presses nothing if the run has ended already. Throws if the host got no upload.
std::string HomeworkRun::finishRun() {
    while (!hasEnded()) pressNext();
    return host.upload();
}

ValueMap HomeworkRun::leadPage(const std::string& title) {
    return {{"style", "LeadLayer"}, {"topic_id", "lead"}, {"title", title}, {"image", "cat.png"}, {"audio", "cat.mp3"}};
}

ValueMap HomeworkRun::listening(const std::string& topicId) {
    const ValueMap part{{"contentimage", "park.png"},
                        {"head", ValueList{ValueMap{{"image", "amy.png"}, {"name", "Amy"}}}},
                        {"order", ValueList{ValueMap{{"headtag", "1"}, {"headaudio", "ball.mp3"}}}}};
    return {{"style", "Listening"}, {"topic_id", topicId}, {"content", ValueList{part}}};
}

Upload Upload::parse(const std::string& json) {
    rapidjson::Document root;
    if (root.Parse(json.c_str()).HasParseError()) throw std::runtime_error("the upload is no JSON: " + json);
    // Malformed text throws above, but a missing key or a wrong type runs into RapidJSON's own
    // assertion. The coins and stars are numbers in the JSON, while "consumeTime" is a string: "7"
    // becomes 7.
    Upload upload{root["paperId"].GetString(), root["coinCount"].GetInt(), root["starCount"].GetInt()};
    for (const auto& record : root["question"].GetArray()) {
        upload.records.push_back({record["questionId"].GetString(), std::stoi(record["consumeTime"].GetString()),
                                  record["allWrongCount"].GetString()});
    }
    return upload;
}

// The JSON is parsed when the matcher is applied, so bad JSON throws then and not here.
testing::Matcher<const std::string&> Stars(int stars) {
    return testing::ResultOf(
        "stars", [](const std::string& json) { return Upload::parse(json).stars; }, stars);
}

testing::Matcher<const std::string&> Coins(int coins) {
    return testing::ResultOf(
        "coins", [](const std::string& json) { return Upload::parse(json).coins; }, coins);
}

// `field` selects the member to collect from each record. Number and order must both agree:
// records "q1" and "q2" match neither {"q1"} nor {"q2", "q1"}.
testing::Matcher<const std::string&> RecordTexts(const char* what, std::string QuestionRecord::*field,
                                                 std::vector<std::string> expected) {
    const auto texts = [field](const std::string& json) {
        std::vector<std::string> found;
        for (const QuestionRecord& record : Upload::parse(json).records) found.push_back(record.*field);
        return found;
    };
    return testing::ResultOf(what, texts, testing::ElementsAreArray(std::move(expected)));
}

}  // namespace testing_support
