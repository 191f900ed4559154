#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/java/JavaCall.h"
#include "support/Child.h"

namespace testing_support {

/// How one recording turns out.
struct Take {
    int score = 90;
    /// The words of the reference text, counted from 0, that the details mark as misread.
    std::set<std::size_t> misread;
    bool hasVoice = true;
    /// The flag that goes with the details.
    bool valid = true;
};
inline const Take kNoVoice{.score = 0, .hasVoice = false};

/// A well-behaved host on the child's clock. It answers on a later frame, never inside the call. Methods go by their
/// Java names.
class FakeHost final : public engine::java::Bridge {
public:
    using Argument = engine::java::Argument;
    struct Call : engine::java::Call {
        double time = 0;

        template <class T = std::string>
        const T& argument(std::size_t index = 0) const {
            return std::get<T>(arguments.at(index));
        }
    };
    /// Seconds until an answer; `kNever` leaves it to the test, which may call `QJInterface` itself.
    using Delay = std::optional<double>;
    static constexpr std::nullopt_t kNever = std::nullopt;

    /// `folder` is where it writes recordings and the QR picture; it has to be among the search paths.
    FakeHost(Child& child, std::string folder);
    ~FakeHost() override;

    // What it was asked.

    std::vector<Call> calls;
    std::vector<std::string> methods() const;
    std::vector<Call> callsOf(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(callsOf(method).size()); }
    /// Throws when there was none.
    Call last(const std::string& method) const;
    /// The JSON of the latest homework result, and of the latest grades.
    std::string upload() const { return last("uploadMivraData").argument(); }
    std::string grades() const { return last("callUploadingGrade").argument(2); }
    /// The library has gone back to the host, by either way.
    bool isBack() const { return count("callClickBack") > 0; }
    int recordingsStarted() const { return count("sendMSG_SBC_startRecord"); }
    bool isRecording() const { return recording_; }

    // How it answers.

    /// Results by method: `answers["sendMSG_isOpenMicrophone"] = false`. It starts with those of a homework run.
    std::map<std::string, Argument> answers;
    /// Methods that it does not have.
    std::set<std::string> missing;
    /// Seconds by the ending of a clip's path; any other clip has `everyClipLength`, or else its real length.
    std::map<std::string, float> clipLengths;
    std::optional<float> everyClipLength;

    /// The coming recordings; once they are used up, each is `usualTake`.
    std::deque<Take> takes;
    Take usualTake;
    void willScore(const std::vector<int>& scores);
    /// From the end of a recording (on request or at the time limit) to "finished" or "no voice", and from "finished"
    /// to "played back".
    Delay scoringDelay = 0.1;
    Delay playbackDelay = 1;

    Delay uploadDelay = 0.5;
    bool uploadFails = false;
    bool uploadFlag = true;
    /// By default the coins that were uploaded.
    std::optional<int> uploadCoins;
    Delay qrDelay = 0.3;
    Delay videoLength = 2;

    /// Does something as the host, that many seconds from now.
    void later(Delay delay, std::function<void()> answer);
    /// Also ends the recording under way, without an answer.
    void dropAnswers();

    std::optional<Argument> invoke(const engine::java::Call& request) override;

private:
    void giveDueAnswers();
    void react(const Call& call);
    float clipLength(const std::string& path) const;
    void startRecording();
    void endRecording();
    void deliver(const Take& take);
    void answerUpload(const std::string& json);
    void makeQrPicture();

    Child& child_;
    std::string folder_;
    std::multimap<double, std::function<void()>> pending_;
    std::string referenceText_;
    std::string recordingPath_;
    float timeLimit_ = 5;
    bool recording_ = false;
};

}  // namespace testing_support
