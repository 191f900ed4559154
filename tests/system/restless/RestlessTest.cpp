// A restless child and an unreliable host play the samples, under the eyes of a referee, and now and then some of the
// lesson's pictures and sounds are damaged. The seed decides everything. ZORBI_SEEDS=17 replays one run,
// ZORBI_SEEDS=100-999 plays others, and ZORBI_LOG prints every event.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "QJ_201802NewExercise/PaperData.h"
#include "app/PersonalApi.h"
#include "engine/render/Canvas.h"
#include "reading/GameData.h"
#include "support/DamagedCopy.h"
#include "support/Disk.h"
#include "support/QuietErrors.h"
#include "support/Watchdog.h"
#include "system/restless/Figures.h"
#include "system/restless/GameReferee.h"
#include "system/restless/HomeworkReferee.h"
#include "system/restless/PaperReferee.h"
#include "system/restless/RestlessChild.h"
#include "system/restless/UnreliableHost.h"

namespace restless {
namespace {

using namespace testing_support;
using namespace zorbi;

constexpr const char* kUsualSeeds = "0-10";
/// Eleven of them, so that each meets every frame and every loading screen.
constexpr std::array kSamples{"homework", "paper",    "homework", "quiz",     "homework", "homework",
                              "speak",    "homework", "paper",    "homework", "cards"};
constexpr std::array kFrames{kPhone, kTallPhone, kTablet};
constexpr std::array kLoadingScreens{"Default", "Music", "Spell"};

/// How long a calm child may need for one step: out, or on to the next page. It covers the latest answers.
constexpr double kCalmSeconds = 60;
/// Processor time, after which a run counts as hung and its signal ends the process.
constexpr int kHangSeconds = 60;

std::vector<int> seeds() {
    const char* setting = std::getenv("ZORBI_SEEDS");
    const std::string range = setting ? setting : kUsualSeeds;
    std::vector<int> all;
    const int last = std::stoi(range.substr(range.find('-') + 1));
    for (int seed = std::stoi(range); seed <= last; ++seed) all.push_back(seed);
    return all;
}

class Restless : public SampleStage, public testing::WithParamInterface<int> {
public:
    static void TearDownTestSuite() {
        for (const auto& [style, seen] : figures.styles) {
            fmt::print("style {}: reached {}, finished {}\n", style, seen.reached, seen.finished);
        }
        for (const auto& [what, count] : figures.counts) fmt::print("total {}: {}\n", what, count);
    }

protected:
    void SetUp() override {
        sample_.loading = kLoadingScreens[seed_ / kFrames.size() % kLoadingScreens.size()];
        // Said beforehand: a crash or a hang leaves no chance to.
        fmt::print("ZORBI_SEEDS={} replays this run: {} at {}x{}\n", seed_, sample_.name, frame_.width, frame_.height);
        std::fflush(stdout);
        limitProcessorTime(kHangSeconds);

        setWallClock(wallClockMs() + 1000 * static_cast<std::int64_t>(seed_));
        // Sharing needs a frame that is really drawn.
        if (sample_.isHomework() && dice_.chance(0.1)) display = Display::OffScreen;
        host.answers["sendMSG_getIsPaperTest"] = dice_.chance(0.1);
        referee_ = makeReferee();
        damageLesson();
    }

    void TearDown() override {
        limitProcessorTime(0);
        for (const auto& [path, copy] : disk.replaced) {
            if (disk.opened.contains(path))
                ++figures.counts[isSound(path) ? "damaged sounds met" : "damaged pictures met"];
        }
        disk = {};
        audio::setOutputEnabled(false);
        quiet_.reset();
        if (HasFailure()) fmt::print("Failed: ZORBI_SEEDS={}. The last events:\n{}\n", seed_, fmt::join(diary_, "\n"));
    }

    void play() {
        ++figures.counts["runs"];
        for (int starts = sample_.isHomework() ? 3 : 2; starts > 0 && !HasFailure(); --starts) playOneStart();
    }

private:
    std::unique_ptr<Referee> makeReferee() {
        if (sample_.isReadingGame()) {
            const std::string_view folder = sample_.name == "quiz" ? reading::kQuizFolder : reading::kItemFolder;
            lessonFile_ = fmt::format("updateRes/read_{}/intensiveReadingGame/{}/nameInfo.txt", sample_.issue, folder);
            lessonTexts_ = files::read(lessonFile_).value();
            return std::make_unique<GameReferee>(*this, sample_.name);
        }
        lessonFile_ = sample_.isPaper() ? paper::listFile() : PersonalApi::getGamePath("HomeWorkList.plist");
        Lesson lesson = Lesson::deal(*this, lessonFile_, dice_);
        for (const Lesson::Item& item : lesson.items) lessonTexts_ += item.texts;
        if (sample_.isPaper()) return std::make_unique<PaperReferee>(*this, std::move(lesson));
        return std::make_unique<HomeworkReferee>(*this, std::move(lesson));
    }

    /// The runs of even seeds damage a few of the pictures and sounds that the lesson names, and the odd ones keep it
    /// whole, so that each round of seeds has whole papers that send their grades and homework runs that are resumed.
    /// The samples are an odd number, so each meets both in turn. The die is one of their own, so that the child and
    /// the host do as they would with the lesson whole.
    void damageLesson() {
        Dice dice(~seed_);
        std::vector<std::string> choices = lessonPicturesAndSounds();
        if (choices.empty() || seed_ % 2 == 1) return;
        for (std::size_t count = 1 + dice.below(3); count > 0 && !choices.empty(); --count) {
            const auto chosen = choices.begin() + static_cast<std::ptrdiff_t>(dice.below(choices.size()));
            const std::string path = packFolder() + *chosen;
            const Harm harm = dice.oneOf(kEveryHarm);
            const std::uint64_t seed = dice.below(std::numeric_limits<std::size_t>::max());
            const DamagedCopy copy = damagedCopy(files::read(path).value(), harm, seed);
            disk.replaced[path] = copies_.write(std::to_string(disk.replaced.size()), copy.bytes);
            fmt::print("  with {} {} (seed {})\n", *chosen, copy.how, seed);
            if (isSound(path)) {
                // Played for real, on no device.
                setenv("SDL_AUDIODRIVER", "none", 1);
                audio::setOutputEnabled(true);
            }
            choices.erase(chosen);
        }
        std::fflush(stdout);
        if (!std::getenv("ZORBI_LOG")) quiet_.emplace();
    }

    /// Those in the lesson's own folder whose names its texts hold, by their place in the pack.
    std::vector<std::string> lessonPicturesAndSounds() const {
        const std::string folder = std::filesystem::path(lessonFile_).parent_path().string() + '/';
        std::string texts = lessonTexts_;
        std::ranges::transform(texts, texts.begin(), [](unsigned char letter) { return std::tolower(letter); });
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(packFolder() + folder)) {
            const std::string name = entry.path().filename().string();
            std::string stem = entry.path().stem().string();
            std::ranges::transform(stem, stem.begin(), [](unsigned char letter) { return std::tolower(letter); });
            if ((isPicture(name) || isSound(name)) && texts.find(stem) != std::string::npos) {
                found.push_back(folder + name);
            }
        }
        // In the same order on every machine.
        std::ranges::sort(found);
        return found;
    }

    void playOneStart() {
        note("start");
        ++figures.counts["starts"];
        start(sample_, frame_);
        logLinesPrinted_ = 0;
        UnreliableHost unreliable(host, dice_);
        unreliable.download();
        referee_->begin(unreliable.repeatsAnswers());

        RestlessChild restless(child, dice_, [this] { referee_->watch(Referee::Cause::Input); });
        // A host takes its time to close a reading game, and the child goes on tapping.
        int framesAfterwards = 30;
        int eventsOnResult = 150;
        for (auto events = dice_.below(dice_.oneOf({250U, 1000U, 4000U})); events > 0 && !HasFailure();) {
            if (referee_->isBack() && --framesAfterwards == 0) break;
            if (const auto deed = restless.fidget(referee_->secondsOnPage())) {
                note(*deed);
                ++figures.counts["events"];
                --events;
                unreliable.waver();
                if (dice_.chance(0.05)) inspect();
                if (isOnResultScreen() && --eventsOnResult == 0) break;
                if (!sample_.isReadingGame() && dice_.chance(0.005)) {
                    restless.calmDown();
                    unreliable.settle();
                    almostLeave();
                }
            }
            frame(dice_.chance(0.01) ? dice_.oneOf({0.0, 0.25, 1.5}) : dice_.between(0.008, 0.08));
        }
        restless.calmDown();
        unreliable.settle();

        // Otherwise the host ends the engine in the middle of play.
        if (!referee_->isBack() && dice_.chance(0.9)) {
            if (sample_.isHomework() && dice_.chance(0.4)) goOnCalmly();
            leaveCalmly();
        }
        if (HasFailure()) return note(describeStage());
        inspect();
        end();
        referee_->end();
    }

    void frame(double seconds) {
        child.frame(seconds);
        referee_->watch(Referee::Cause::Time);
        ++figures.counts["frames"];
    }

    void inspect() {
        referee_->noteNodes();
        Canvas canvas(visibleSize());
        Director::get().paint(canvas);
    }

    static bool isOnResultScreen() {
        const Scene* scene = Director::get().runningScene();
        return scene && scene->child("endLayer");
    }

    /// Taps the first of the targets that is shown, and waits a little.
    void tryCalmly(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            if (!child.sees(target)) continue;
            child.tap(target);
            referee_->watch(Referee::Cause::Input);
            break;
        }
        for (int i = 0; i < 4; ++i) frame(0.1);
    }

    /// Next alone leads to the result screen.
    void goOnCalmly() {
        note("the calm child presses Next");
        ++figures.counts["probes of going on"];
        const double begin = child.now();
        while (!isOnResultScreen() && !referee_->isBack() && !HasFailure()) {
            ASSERT_LT(std::min(child.now() - begin, referee_->secondsOnPage()), kCalmSeconds) << "Next does not work";
            tryCalmly({"continue", "next"});
        }
    }

    /// Goes as far as the last tap of the way out, and thinks better of it.
    void almostLeave() {
        note("the calm child looks for the way out");
        ++figures.counts["probes of the way out"];
        const double begin = child.now();
        const auto isFound = [this] {
            return child.sees("confirmClose") || child.sees("退出") || child.sees("resultClose");
        };
        while (!isFound() && !referee_->isBack() && !HasFailure()) {
            ASSERT_LT(child.now() - begin, kCalmSeconds) << "the child finds no way out";
            tryCalmly({"continue", "close"});
        }
        // A tap beside its board withdraws the homework's question.
        tryCalmly({"继续测评", "starJar"});
    }

    void leaveCalmly() {
        const bool byKey = dice_.chance(0.25);
        note(byKey ? "the calm child presses back" : "the calm child closes");
        ++figures.counts["probes of leaving"];
        const double begin = child.now();
        while (!referee_->isBack() && !HasFailure()) {
            ASSERT_LT(child.now() - begin, kCalmSeconds) << "the child cannot leave";
            if (byKey) {
                child.back();
                referee_->watch(Referee::Cause::Input);
                tryCalmly({"resultClose", "退出"});
            } else {
                tryCalmly({"resultClose", "退出", "continue", "confirmClose", "close", "back"});
            }
        }
    }

    void note(const std::string& event) {
        constexpr std::size_t kRemembered = 25;
        diary_.push_back(fmt::format("{:8.2f} {}", child.now(), event));
        if (diary_.size() > kRemembered) diary_.pop_front();
        if (!std::getenv("ZORBI_LOG")) return;
        // The referee reads the log too, so it stays.
        for (; logLinesPrinted_ < logLines.size(); ++logLinesPrinted_) {
            fmt::print("         {}\n", logLines[logLinesPrinted_]);
        }
        fmt::print("{}\n", diary_.back());
    }

    const std::size_t seed_ = static_cast<std::size_t>(GetParam());
    Dice dice_{seed_};
    Sample sample_ = Sample::named(kSamples[seed_ % kSamples.size()]);
    const Size frame_ = kFrames[seed_ % kFrames.size()];
    std::unique_ptr<Referee> referee_;
    std::string lessonFile_;
    std::string lessonTexts_;
    TempFolder copies_;
    /// What the decoders of a damaged file write can be endless.
    std::optional<QuietErrors> quiet_;
    std::deque<std::string> diary_;
    std::size_t logLinesPrinted_ = 0;
};

TEST_P(Restless, NothingBreaksAndNothingIsLost) { play(); }

INSTANTIATE_TEST_SUITE_P(Seed, Restless, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace restless
