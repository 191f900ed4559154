/*
 * Stands in for the Java host that the library calls. A request enters through `invoke`, is logged
 * with the child's time and gets its direct result from `answers`; work that the host would do
 * afterwards goes into `pending_`, ordered by due time. A hook on the child's frames takes that
 * work out again, and it calls back into `QJInterface`. A recording passes through start, end and
 * delivery, each of which queues the next step.
 */
#include "support/FakeHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "interface/QJInterface.h"
#include "support/Paths.h"

namespace testing_support {

using namespace engine;
using zorbi::QJInterface;

namespace {

/// Any short real sound will do for the child's voice.
constexpr const char* kVoice = "res/kind2/pets/cat.mp3";

// Splits the text at whitespace and marks word i with 1 if `misread` holds i, else with 0. "good
// cat" with {1} gives details of 0 for "good" and 1 for "cat"; an empty text gives an empty list.
std::string detailsJson(const std::string& text, const std::set<std::size_t>& misread) {
    std::vector<std::string> elements;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        std::ostringstream element;
        // The word is not in `elements` yet, so the size is its own index. `std::quoted` escapes
        // quotes and backslashes within it.
        element << R"({"dp_type":)" << misread.count(elements.size()) << R"(,"char":)" << std::quoted(word) << '}';
        elements.push_back(element.str());
    }
    return fmt::format(R"({{"result":{{"details":[{}]}}}})", fmt::join(elements, ","));
}

}  // namespace

FakeHost::FakeHost(Child& child, std::string folder)
    : answers{{"sendMSG_getType", 0},
              {"sendMSG_getOrderNumber", 1},
              {"sendMSG_getSearchPath", ""},
              {"sendMSG_getIsPaperTest", false},
              {"sendMSG_isOpenMicrophone", true},
              {"sendMSG_SBC_audioAnalysis", 0},
              {"getLastRecordAudio", ""},
              {"getUserId", "user7"},
              {"getUserEngName", "Amy"},
              {"getTodayDate", "12"},
              {"getStarALlNumForMivra", "345"}},
      child_(child),
      folder_(std::move(folder)) {
    // Both the bridge and the frame hook hold a bare `this`: the destructor resets the bridge, and
    // no frame of the child may run once the host is gone.
    java::setBridge(this);
    child.onEveryFrame([this] { giveDueAnswers(); });
}

FakeHost::~FakeHost() { java::setBridge(nullptr); }

std::vector<std::string> FakeHost::methods() const {
    std::vector<std::string> names(calls.size());
    std::ranges::transform(calls, names.begin(), &Call::method);
    return names;
}

std::vector<FakeHost::Call> FakeHost::callsOf(const std::string& method) const {
    std::vector<Call> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](const Call& call) { return call.method == method; });
    return found;
}

FakeHost::Call FakeHost::last(const std::string& method) const {
    const std::vector<Call> found = callsOf(method);
    if (found.empty()) throw std::runtime_error("the host never got " + method);
    return found.back();
}

// Appends behind the takes that already wait. Apart from the score, each has the defaults: a
// voice, no misread word, valid details.
void FakeHost::willScore(const std::vector<int>& scores) {
    for (const int score : scores) takes.push_back({.score = score});
}

// `kNever` drops the answer, whereas a delay of 0 still queues it for a frame. Answers with the
// same due time keep the order in which they were queued.
void FakeHost::later(Delay delay, std::function<void()> answer) {
    if (delay) pending_.emplace(child_.now() + *delay, std::move(answer));
}

// With `recording_` off, a stop request that comes later finds nothing to end and delivers
// nothing.
void FakeHost::dropAnswers() {
    pending_.clear();
    recording_ = false;
}

void FakeHost::giveDueAnswers() {
    // One a frame, so that each finds the scene as the one before left it.
    if (!pending_.empty() && pending_.begin()->first <= child_.now() + kTimeTolerance) {
        // The entry leaves the map before it runs, because an answer may itself call `later` or
        // `dropAnswers` and so change `pending_`.
        pending_.extract(pending_.begin()).mapped()();
    }
}

// Logs the call even if the method is in `missing`, which yields an empty optional. A method
// without an entry in `answers` yields a default `Argument` instead.
std::optional<FakeHost::Argument> FakeHost::invoke(const java::Call& request) {
    const Call call{request, child_.now()};
    // Must come before `react`: `startRecording` takes its number from this log and counts the
    // current call in.
    calls.push_back(call);
    if (missing.contains(call.method)) return {};
    if (call.method == "sendMSG_getMediaDuring") return clipLength(call.argument());
    react(call);
    const auto answer = answers.find(call.method);
    return answer == answers.end() ? Argument() : answer->second;
}

void FakeHost::react(const Call& call) {
    const std::string& method = call.method;
    if (method == "sendMSG_InitRecordText") referenceText_ = call.argument();
    if (method == "setRecordMaxTime") timeLimit_ = call.argument<float>();
    if (method == "sendMSG_setRecordAudioFilePath") recordingPath_ = call.argument();
    if (method == "sendMSG_SBC_startRecord") startRecording();
    if (method == "sendMSG_SBC_stopRecord" || method == "sendMSG_stopRecord") endRecording();
    // The JSON is copied into the closure, since `call` is gone by the time the answer is due.
    if (method == "uploadMivraData") later(uploadDelay, [this, json = call.argument()] { answerUpload(json); });
    if (method == "updateQRCode") later(qrDelay, [this] { makeQrPicture(); });
    if (method == "toPlayActivity") later(videoLength, QJInterface::playVideoFinished);
}

// Endings are tried in the map's sorted order and the first match wins: with "at.mp3" and
// "cat.mp3" both listed, "cat.mp3" gets the length of "at.mp3".
float FakeHost::clipLength(const std::string& path) const {
    for (const auto& [ending, seconds] : clipLengths) {
        if (path.ends_with(ending)) return seconds;
    }
    if (everyClipLength) return *everyClipLength;
    return path.empty() ? 0 : audio::duration(path);
}

void FakeHost::startRecording() {
    recording_ = true;
    // The number keeps an old time limit from ending a newer recording. With a limit of 5 s, a
    // first one started at 0 and stopped at 2, and a second started at 3, the timer at 5 finds 2
    // instead of 1 and does nothing; the second ends at 8. Clearing `calls` during a recording
    // changes the count too, and its limit then has no effect.
    later(timeLimit_, [this, number = recordingsStarted()] {
        if (number == recordingsStarted()) endRecording();
    });
}

// Only the first end counts, so a stop request and the time limit together deliver one take. The
// take is chosen here and copied, as the queue moves on before the delivery.
void FakeHost::endRecording() {
    if (!std::exchange(recording_, false)) return;
    const Take take = takes.empty() ? usualTake : takes.front();
    if (!takes.empty()) takes.pop_front();
    later(scoringDelay, [this, take] { deliver(take); });
}

void FakeHost::deliver(const Take& take) {
    // Set before the callbacks, so that the library reads this take's score if it asks during one
    // of them.
    answers["sendMSG_SBC_audioAnalysis"] = take.score;
    QJInterface::setAllowEndTouchRecordFalse();
    // No file is written in this case, and a requested path stays for the next recording.
    if (!take.hasVoice) return QJInterface::noVoiceOvertimeCallBack();

    // A path that the library asked for holds for one recording, and a relative one lies in the host's folder.
    std::string name = std::exchange(recordingPath_, "");
    if (name.empty()) name = fmt::format("recording{}.mp3", recordingsStarted());
    // An absolute `name` replaces the folder altogether; that is how `/` joins paths.
    const std::filesystem::path path = std::filesystem::path(folder_) / name;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(packFolder() + kVoice, path, std::filesystem::copy_options::overwrite_existing);
    answers["getLastRecordAudio"] = path.string();

    // Runs on a later frame even with a delay of 0, thus after the two callbacks below.
    later(playbackDelay, QJInterface::playRecordVoiceCallBack);
    QJInterface::transferResultDetail(detailsJson(referenceText_, take.misread), take.valid);
    QJInterface::recordFinishedCallBack(path.string());
}

void FakeHost::answerUpload(const std::string& json) {
    if (uploadFails) return QJInterface::uploadDataFail();
    const std::string key = R"("coinCount":)";
    // The number after the key is parsed even if `uploadCoins` is set, because the argument of
    // `value_or` is computed either way; so the JSON must hold it. `std::stoi` stops at the first
    // character that is no digit: "12,..." gives 12.
    QJInterface::uploadDataSuccess(uploadFlag,
                                   uploadCoins.value_or(std::stoi(json.substr(json.find(key) + key.size()))));
}

void FakeHost::makeQrPicture() {
    constexpr int kSide = 200;
    // Plain concatenation, so `folder_` has to end with "/".
    if (!Image(kSide, kSide, kBlack).savePng(folder_ + "qrimage0.png")) throw std::runtime_error("no QR picture");
    QJInterface::setQRSucceedTrue();
}

}  // namespace testing_support
