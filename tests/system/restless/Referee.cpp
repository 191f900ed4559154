/*
 * Reads the log lines and host calls that have come in since the last look, and holds them against
 * rules on recordings, message boxes and pictures. Two counters remember how far each list has
 * been read, so an entry is judged once per start. Derived referees join in through hooks, and
 * their onWatch runs before the new calls reach their onCall. Nodes noted during play are checked
 * in end, once the engine has gone.
 */
#include "system/restless/Referee.h"

#include <cmath>

#include "engine/actions/Scheduler.h"
#include "support/DamagedCopy.h"
#include "support/Disk.h"
#include "system/restless/Figures.h"

namespace restless {

using namespace engine;
using testing_support::disk;
using testing_support::isPicture;

void Referee::begin(bool hostRepeatsAnswers) {
    hostRepeatsAnswers_ = hostRepeatsAnswers;
    heard_.clear();
    callsSeen_ = logLinesSeen_ = 0;
    damagedPictureRefused_ = false;
    wasRecording_ = speechEngineRuns_ = false;
    pageChanged();
    onBegin();
}

int Referee::timesHeard(const std::string& method) const { return heard_.contains(method) ? heard_.at(method) : 0; }

void Referee::watch(Cause cause) {
    onWatch(cause);

    // Before the calls, for the paper excuses lost grades as the host is called back.
    for (; logLinesSeen_ < stage_.logLines.size(); ++logLinesSeen_) {
        if (refusesADamagedPicture(stage_.logLines[logLinesSeen_])) damagedPictureRefused_ = true;
    }

    for (; callsSeen_ < stage_.host.calls.size(); ++callsSeen_) {
        const Call& call = stage_.host.calls[callsSeen_];
        // Counted before onCall, so timesHeard gives 1 for the first call of its kind while that
        // call is being judged.
        ++heard_[call.method];
        checkRecorder(call);
        onCall(call);
    }
    wasRecording_ = stage_.host.isRecording();
    // This comes after the calls, since a refused picture excuses the box only once callClickBack
    // has been counted.
    if (const auto& box = messageBox::current(); box && !hasRefusedAPicture()) {
        ADD_FAILURE() << "a message box says: " << box->text;
    }
}

bool Referee::hasRefusedAPicture() const {
    // With the error text, and back to the host.
    const auto& box = messageBox::current();
    return damagedPictureRefused_ && box && box->title == "Error" && !box->text.empty() && isBack();
}

bool Referee::refusesADamagedPicture(const std::string& line) {
    constexpr std::string_view kRefusal = "cannot load the picture ";
    if (!line.starts_with(kRefusal)) return false;
    // The name lies between the prefix and the next colon with a space: in "cannot load the
    // picture a/b.png: reason" it starts at 24 and is 31 - 24 = 7 long. Without a colon, substr
    // runs to the end of the line.
    const std::string name = line.substr(kRefusal.size(), line.find(": ", kRefusal.size()) - kRefusal.size());
    const std::string path = files::fullPath(name);
    return isPicture(path) && disk.replaced.contains(path) && disk.opened.contains(path);
}

void Referee::checkRecorder(const Call& call) {
    if (call.method == "sendMSG_SBC_initEngine") speechEngineRuns_ = true;
    if (call.method == "sendMSG_SBC_destroyEngine") speechEngineRuns_ = false;
    if (call.method != "sendMSG_SBC_startRecord") return;
    ++figures.counts["recordings"];
    EXPECT_TRUE(speechEngineRuns_) << "a recording starts without the speech engine";
    EXPECT_FALSE(isSurelyRecording()) << "two recordings overlap";
    // Set at once, so that a second start in the same batch of calls counts as an overlap; watch
    // takes the host's own word afterwards.
    wasRecording_ = true;
}

void Referee::noteNodes() {
    if (Scene* scene = Director::get().runningScene()) {
        scene->forEachInSubtree([this](Node& node) {
            nodes_[&node] = &node;
            // One NaN or infinity spoils the sum, so a single test covers all five values.
            EXPECT_TRUE(std::isfinite(node.x() + node.y() + node.scaleX() + node.scaleY() + node.rotation()))
                << node.name();
        });
    }
}

void Referee::end() {
    watch(Cause::Time);
    onEnd();
    // The map is emptied before the loop, because a failed ASSERT returns at once and would leave
    // old entries behind.
    for (const auto& [address, node] : std::exchange(nodes_, {})) {
        ASSERT_FALSE(node.get()) << "a node has outlived the engine: " << typeid(*address).name() << " "
                                 << node->name();
    }
    EXPECT_TRUE(Director::get().scheduler().due().empty()) << "an action or a timer has outlived the engine";
}

}  // namespace restless
