/*
 * Simulates a host app whose answers vary at random. The constructor rolls the odds once, each
 * waver() call uses them to reset the shared FakeHost's delays and outcomes and may queue a
 * repeated answer, and settle() shortens the delays. Callbacks go through host_.later rather than
 * being called directly.
 */
#include "system/restless/UnreliableHost.h"

#include "app/AppSession.h"
#include "interface/QJInterface.h"
#include "system/restless/Figures.h"

namespace restless {

using namespace testing_support;
using zorbi::AppSession;
using zorbi::QJInterface;

// Values listed twice carry double weight. The rolls run in member declaration order, so
// reordering the fields changes which draw feeds which chance.
UnreliableHost::UnreliableHost(FakeHost& host, Dice& dice)
    : host_(host),
      dice_(dice),
      lateChance_(dice.oneOf({0.0, 0.1, 0.5})),
      failChance_(dice.oneOf({0.0, 0.3, 0.3, 0.9})),
      repeatChance_(dice.oneOf({0.0, 0.0, 0.01, 0.1})) {}

void UnreliableHost::download() {
    constexpr int kSteps = 5;
    const double length = dice_.oneOf({0.0, 0.0, 2.5, 12.0});
    // A cut-off download stops short of kSteps: with 3 steps and length 12, progress reaches 20,
    // 40 and 60 at 2.4, 4.8 and 7.2, then setNetLost follows at 12.
    const int stepsDone = dice_.chance(0.04) ? static_cast<int>(dice_.below(kSteps)) : kSteps;
    for (int step = 1; step <= stepsDone; ++step) {
        host_.later(length * step / kSteps, [step] { AppSession::get().setZipProgress(100 * step / kSteps); });
    }
    host_.later(length, [complete = stepsDone == kSteps] {
        complete ? AppSession::get().setFileIsExist() : AppSession::get().setNetLost();
    });
}

// The upper bound is normally twice the usual delay, so 0.5 gives 0 to 1, but a late roll raises
// it to 10 whatever the usual value.
double UnreliableHost::delay(double usual) { return dice_.between(0, dice_.chance(lateChance_) ? 10 : 2 * usual); }

void UnreliableHost::waver() {
    host_.scoringDelay = delay(0.1);
    host_.playbackDelay = delay(0.5);
    host_.uploadDelay = delay(0.5);
    host_.qrDelay = delay(0.3);
    host_.videoLength = delay(1);
    host_.uploadFails = dice_.chance(failChance_);
    host_.uploadFlag = dice_.chance(0.5);
    host_.uploadCoins = dice_.oneOf<std::optional<int>>({std::nullopt, 0, 1234});
    // At a failChance_ of 0.3, about 70% of rolls give a default Take, 12% no voice and 18% a
    // score below 65.
    host_.usualTake =
        !dice_.chance(failChance_) ? Take{}
        : dice_.chance(0.4)
            ? kNoVoice
            : Take{.score = static_cast<int>(dice_.below(65)), .misread = {dice_.below(3)}, .valid = dice_.chance(0.8)};
    if (dice_.chance(repeatChance_)) repeatAnAnswer();
}

void UnreliableHost::repeatAnAnswer() {
    struct Answer {
        const char* request;
        std::function<void()> give;
    };
    const std::string recording = std::get<std::string>(host_.answers["getLastRecordAudio"]);
    const std::vector<Answer> answers = {
        {"sendMSG_SBC_startRecord", [recording] { QJInterface::recordFinishedCallBack(recording); }},
        {"sendMSG_SBC_startRecord", QJInterface::playRecordVoiceCallBack},
        {"sendMSG_SBC_startRecord", QJInterface::noVoiceOvertimeCallBack},
        {"sendMSG_SBC_startRecord", [] { QJInterface::transferResultDetail("{\"result\":", true); }},
        {"uploadMivraData", [] { QJInterface::uploadDataSuccess(true, 3); }},
        {"uploadMivraData", QJInterface::uploadDataFail},
        {"updateQRCode", QJInterface::setQRSucceedTrue},
        {"toPlayActivity", QJInterface::playVideoFinished},
    };
    const Answer answer = dice_.oneOf(answers);
    // An answer is repeated only if its request has been made at least once.
    if (host_.count(answer.request) == 0) return;
    ++figures.counts["repeated answers"];
    host_.later(0, answer.give);
}

void UnreliableHost::settle() {
    // Outcomes such as uploadFails and usualTake keep their last roll, and repeats end only once
    // waver() is no longer called.
    host_.scoringDelay = host_.playbackDelay = host_.uploadDelay = host_.qrDelay = host_.videoLength = 0.1;
}

}  // namespace restless
