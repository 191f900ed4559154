/*
 * Runs a test paper made of sample entries and answers it as the child. `start` ends the previous
 * run, writes the list and launches the app; `open` also waits until the first page is no longer
 * paused. From then on `tap` and `answer` wait for their turn, while `verdict` and
 * `waitForNextPage` watch the paper's state. The paper and its page are reached through the shared
 * scene layer, so asking for them throws when no paper is running.
 */
#include "support/PaperStage.h"

#include <algorithm>

#include "QJ_201802NewExercise/Options.h"
#include "QJ_201802NewExercise/PaperData.h"
#include "app/PersonalApi.h"

namespace testing_support {

using namespace zorbi;

namespace {

QJ_1802LHSceneLayer& sceneLayer() {
    auto* layer = QJ_1802LHSceneLayer::_share1802LHSceneLayer();
    if (!layer) throw std::logic_error("no paper is running; " + AppStage::errorBox());
    return *layer;
}

}  // namespace

PaperStage::PaperStage() {
    host.answers["sendMSG_getType"] = gameId::kTestPaper;
    host.everyClipLength = 1;
}

ValueMap PaperStage::entry(const std::string& topicId, const ValueMap& changes) {
    // Read once and kept for all later calls; each call changes a copy.
    static const ValueMap sample = files::readPropertyList(sourceFolder() + "samples/paper/MidHomeWorkList.plist");
    for (const Value& candidate : sample.at("data").asList()) {
        if (valueOrNull(candidate.asMap(), "topic_id").asString() != topicId) continue;
        ValueMap keys = changes;
        // `insert` leaves existing keys alone, so the changes win over the sample. Changes of
        // {"a": null, "b": 2} on {"a": 1, "b": 1, "c": 1} give {"b": 2, "c": 1}, because the null
        // holds its key's place until the next step removes it.
        keys.insert(candidate.asMap().begin(), candidate.asMap().end());
        std::erase_if(keys, [](const auto& key) { return key.second.isNull(); });
        return keys;
    }
    throw std::invalid_argument("the sample paper has no " + topicId);
}

ValueMap PaperStage::listOf(const std::vector<ValueMap>& entries, int minutes) {
    ValueList data(entries.begin(), entries.end());
    data.emplace_back(ValueMap{{"style", "End"}});
    return {{"paperId", "p1"}, {"paperTime", minutes}, {"data", data}};
}

void PaperStage::start(const ValueMap& list) {
    Director::get().dispatch([] { Director::get().end(); });
    messageBox::dismiss();
    // A "callClickBack" left from an earlier run would make `waitForHost` return at once.
    host.calls.clear();
    sounds.clear();
    // The list has to be in place before the launch, as the app is to find it downloaded.
    writePropertyList(paper::listFile(), list);
    launch();
    finishDownload();
}

void PaperStage::open(const std::vector<ValueMap>& entries, int minutes) {
    start(listOf(entries, minutes));
    child.wait(3);
    child.waitUntil([] { return !page().isPaused(); });
}

Paper& PaperStage::paper() { return sceneLayer().paper(); }

Node& PaperStage::page() { return *sceneLayer().currentPage(); }

// The first listener stands for the whole page. A page without listeners does not take touches
// yet.
bool PaperStage::takesTouches() {
    const auto& listeners = page().touchListeners();
    return !listeners.empty() && listeners.front()->isEnabled();
}

double PaperStage::waitForTurn() { return child.waitUntil(takesTouches); }

void PaperStage::tap(const std::string& target) {
    waitForTurn();
    child.tap(target);
}

// Each tap waits for its turn again, so a page may block touches between two options.
void PaperStage::answer(const std::vector<std::string>& targets) {
    for (const auto& target : targets) tap(target);
    tap("check");
}

double PaperStage::waitForNextPage() {
    // The number is read on entry, so call this before the page changes; afterwards it would wait
    // for one page more.
    return child.waitUntil([number = paper().currentNumber()] { return paper().currentNumber() > number; });
}

bool PaperStage::verdict() {
    // The id is kept from before the wait, since the paper may move on meanwhile. Neighbouring
    // entries need different ids, or the grade of the first would pass for that of the second.
    const std::string id = paper().currentItem().topicId.value_or("");
    child.waitUntil([&id] { return !paper().results().empty() && paper().results().back().topicId == id; });
    return paper().results().back().result;
}

void PaperStage::waitForHost(double patience) {
    child.waitUntil([this] { return host.isBack(); }, patience);
}

bool PaperStage::isMarked(const std::string& target, const std::string& mark) {
    const Node& node = child.waitFor(target);
    // A target inside an option, such as its picture, is judged by the box of the whole option.
    // The mark counts if its middle lies in that box.
    const Rect box = dynamic_cast<Option*>(node.parent()) ? node.parent()->worldBox() : node.worldBox();
    const auto marks = findAllShown(mark);
    return std::any_of(marks.begin(), marks.end(), [box](const Node* shown) { return box.contains(middleOf(*shown)); });
}

}  // namespace testing_support
