// Every sample is played with one thing wrong at a time. ZORBI_CASE=TEXT plays only the cases whose name holds that
// text, and shows their log; ZORBI_EVERY_CASE also plays those that are skipped as repeats.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/Disk.h"
#include "support/Watchdog.h"
#include "system/damaged/Damage.h"
#include "system/damaged/Player.h"

namespace damaged {
namespace {

using namespace engine;
using namespace testing_support;

constexpr std::array kOutcomeNames{"played through", "skipped",      "refused at set-up", "error in play",
                                   "notice",         "cannot go on", "dead end"};
constexpr double kPatienceWhenIntact = 600;
constexpr int kHangSeconds = 60;

class DamagedData : public SampleStage, public testing::WithParamInterface<Subject::Group> {
protected:
    void TearDown() override {
        limitProcessorTime(0);
        disk = {};
    }

    void tryAll(const Subject& subject) {
        patience_ = kPatienceWhenIntact;
        if (!subject.plainItem.isNull()) {
            for (const std::string& file : filesMet(subject, subject.plainItem, Pupil::Good)) {
                if (file.find("pets/") == std::string::npos) tried_.insert(file + " removed");
            }
        }
        // The intact data shows that both pupils get through, how long they need, and which files they meet.
        std::map<std::string, Pupil> files;
        double longest = 0;
        for (const Pupil pupil : {Pupil::Good, Pupil::Poor}) {
            for (const std::string& file : filesMet(subject, subject.intact, pupil)) files.emplace(file, pupil);
            longest = std::max(longest, secondsPlayed_);
        }
        if (HasFailure()) return;
        patience_ = 2 * longest + 10;

        for (const Damage& damage : damagesOf(subject.intact, everyCase_)) {
            if (!isDue(damage.name)) continue;
            subject.write(*this, damage.data);
            if (play(subject, damage.name, Pupil::Good) == Outcome::PlayedThrough)
                play(subject, damage.name, Pupil::Poor);
        }
        if (isDue("cut short")) {
            subject.write(*this, subject.intact);
            const std::string path = scratch.path() + subject.file;
            std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
            play(subject, "cut short", Pupil::Good);
        }
        subject.write(*this, subject.intact);
        for (const auto& [file, pupil] : files) {
            if (!isDue(file + " removed")) continue;
            disk.removed = packFolder() + file;
            play(subject, file + " removed", pupil);
        }
    }

private:
    bool isDue(const std::string& name) {
        if (onlyCase_) return name.find(onlyCase_) != std::string::npos;
        return everyCase_ || tried_.insert(name).second;
    }

    /// The pack's files that sound data leads to.
    std::vector<std::string> filesMet(const Subject& subject, const Value& data, Pupil pupil) {
        subject.write(*this, data);
        disk = {};
        EXPECT_EQ(play(subject, "intact", pupil), Outcome::PlayedThrough) << describeStage();
        std::vector<std::string> names;
        for (const std::string& path : disk.found) {
            if (path.starts_with(packFolder())) names.push_back(path.substr(packFolder().size()));
        }
        return names;
    }

    Outcome play(const Subject& subject, const std::string& name, Pupil pupil) {
        const std::string title =
            fmt::format("{}: {}, {} pupil", GetParam().name, name, pupil == Pupil::Good ? "good" : "poor");
        SCOPED_TRACE(title);
        // Said beforehand: a crash or a hang leaves no chance to.
        fmt::print("{}: ", title);
        std::fflush(stdout);

        limitProcessorTime(kHangSeconds);
        std::filesystem::remove_all(writable.path() + "progressData");
        Player player(*this, pupil, patience_);
        const Outcome outcome = player.play(subject);
        secondsPlayed_ = player.secondsPlayed();
        fmt::print("{}. {}\n", kOutcomeNames.at(static_cast<std::size_t>(outcome)), errorBox());
        if (onlyCase_) fmt::print("{}\n{}", fmt::join(logLines, "\n"), describeStage());
        judge(name, outcome);
        return outcome;
    }

    void judge(const std::string& name, Outcome outcome) {
        EXPECT_NE(outcome, Outcome::DeadEnd) << describeStage();
        EXPECT_NE(outcome, Outcome::CannotGoOn);
        if (outcome == Outcome::RefusedAtSetUp || outcome == Outcome::ErrorInPlay) {
            EXPECT_NE(errorBox(), "");
            EXPECT_EQ(host.count("callClickBack"), 1);
        }
        EXPECT_TRUE(outcome != Outcome::ErrorInPlay || isMeantToFailLate(name))
            << "not found at set-up: " << errorBox();
    }

    /// The few faults that are looked for only when their turn comes.
    bool isMeantToFailLate(const std::string& name) const {
        const Subject::Group& group = GetParam();
        if (group.subjects.front().kind == Subject::Kind::Game) return true;
        if (group.name.starts_with("Paper")) return name.ends_with("/topic_id dropped");
        // A ball's pictures, as it is launched.
        if (group.name == "Song") return errorBox().find("__ball_") != std::string::npos;
        // The dialogue is set up when the role has been picked.
        return group.name.starts_with("Role") && host.count("sendMSG_SBC_startRecord") == 0;
    }

    const char* onlyCase_ = std::getenv("ZORBI_CASE");
    const bool everyCase_ = std::getenv("ZORBI_EVERY_CASE") != nullptr;
    std::set<std::string> tried_;
    double patience_ = 0;
    double secondsPlayed_ = 0;
};

TEST_P(DamagedData, PlaysOnOrLeadsBackToTheHost) {
    for (const Subject& subject : GetParam().subjects) tryAll(subject);
}

INSTANTIATE_TEST_SUITE_P(, DamagedData, testing::ValuesIn(Subject::all()),
                         [](const auto& group) { return group.param.name; });

}  // namespace
}  // namespace damaged
