// Every sample is played with one thing wrong at a time: its data, or one of the files that it meets, removed or
// damaged. ZORBI_CASE=TEXT plays only the cases whose name holds that text, and shows their log; ZORBI_EVERY_CASE also
// plays those that are skipped as repeats.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "support/DamagedCopy.h"
#include "support/Disk.h"
#include "support/QuietErrors.h"
#include "support/Watchdog.h"
#include "system/damaged/Damage.h"
#include "system/damaged/Player.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace damaged {
namespace {

using namespace engine;
using namespace testing_support;

constexpr std::array kOutcomeNames{"played through", "skipped",      "refused at set-up", "error in play",
                                   "notice",         "cannot go on", "dead end"};
constexpr double kPatienceWhenIntact = 600;
constexpr int kHangSeconds = 60;
/// The slowest play with a damaged file takes about 0.2 s; this leaves ample room for a slow machine and still ends
/// a hang soon.
constexpr int kHangSecondsWithADamagedFile = 10;
/// How the process of one case ends.
constexpr int kFails = 1;
constexpr int kLeaks = 2;

/// Whether LeakSanitizer finds memory that nothing holds. A process that ends at once skips its check at exit.
bool leaks() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

/// A file of the pack with something wrong.
struct FileCase {
    std::string name;
    /// The bytes of a damaged copy, or nothing for the file removed.
    std::optional<std::string> bytes;
};

/// The file removed and, if it is a picture or a sound that is read, damaged in one way, which the group and the file
/// decide: a file that many pages show meets every way. A file that is only looked for, such as a sound that goes to
/// the host, would pass damaged unread.
std::vector<FileCase> casesOf(const std::string& group, const std::string& file, bool isRead) {
    std::vector<FileCase> cases{{file + " removed"}};
    if (!isRead || (!isPicture(file) && !isSound(file))) return cases;
    const std::uint64_t seed = seedOf(group + ' ' + file);
    DamagedCopy copy =
        damagedCopy(files::read(packFolder() + file).value(), kEveryHarm[seed % kEveryHarm.size()], seed);
    cases.push_back({fmt::format("{} {} (seed {})", file, copy.how, seed), std::move(copy.bytes)});
    return cases;
}

class DamagedData : public SampleStage, public testing::WithParamInterface<Subject::Group> {
protected:
    // Sounds are played for real where they matter, on no device.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "none", 1); }

    void TearDown() override {
        limitProcessorTime(0);
        audio::setOutputEnabled(false);
        disk = {};
    }

    void tryAll(const Subject& subject) {
        patience_ = kPatienceWhenIntact;
        if (!subject.plainItem.isNull()) {
            for (const auto& [file, isRead] : filesMet(subject, subject.plainItem, Pupil::Good)) {
                if (file.find("pets/") != std::string::npos) continue;
                for (const FileCase& fileCase : casesOf(GetParam().name, file, isRead)) tried_.insert(fileCase.name);
            }
        }
        // The intact data shows that both pupils get through, how long they need, and which files they meet: a file is
        // played with a pupil who reads it, if one does.
        std::map<std::string, FileMet> files;
        double longest = 0;
        for (const Pupil pupil : {Pupil::Good, Pupil::Poor}) {
            for (const auto& [file, isRead] : filesMet(subject, subject.intact, pupil)) {
                FileMet& met = files.try_emplace(file, FileMet{pupil, isRead}).first->second;
                if (isRead && !met.isRead) met = {pupil, isRead};
            }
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
        for (const auto& [file, met] : files) {
            const Pupil pupil = met.pupil;
            for (const FileCase& fileCase : casesOf(GetParam().name, file, met.isRead)) {
                if (!isDue(fileCase.name)) continue;
                disk = {};
                if (!fileCase.bytes) {
                    disk.removed = packFolder() + file;
                    audio::setOutputEnabled(isSound(file));
                    play(subject, fileCase.name, pupil);
                    audio::setOutputEnabled(false);
                    continue;
                }
                // Every copy keeps a file of its own, so that no two give the same stamp.
                disk.replaced[packFolder() + file] = copies_.write(std::to_string(copiesMade_++), *fileCase.bytes);
                playApart(fileCase.name, [&] {
                    audio::setOutputEnabled(isSound(file));
                    play(subject, fileCase.name, pupil);
                });
            }
        }
        disk = {};
    }

private:
    bool isDue(const std::string& name) {
        if (onlyCase_) return name.find(onlyCase_) != std::string::npos;
        return everyCase_ || tried_.insert(name).second;
    }

    struct FileMet {
        Pupil pupil;
        bool isRead;
    };

    /// The pack's files that sound data leads to, among them the sounds that it plays, and whether each is read or
    /// only looked for.
    std::map<std::string, bool> filesMet(const Subject& subject, const Value& data, Pupil pupil) {
        subject.write(*this, data);
        disk = {};
        forgetPictures();
        audio::setOutputEnabled(true);
        EXPECT_EQ(play(subject, "intact", pupil), Outcome::PlayedThrough) << describeStage();
        audio::setOutputEnabled(false);
        std::map<std::string, bool> met;
        for (const std::string& path : disk.found) {
            if (path.starts_with(packFolder())) met.emplace(path.substr(packFolder().size()), false);
        }
        for (const std::string& path : disk.opened) {
            if (path.starts_with(packFolder())) met[path.substr(packFolder().size())] = true;
        }
        return met;
    }

    /// In a process of its own, which a hang or a crash ends alone: the decoders meet a damaged file there.
    void playApart(const std::string& name, const std::function<void()>& playing) {
        // No thread of the mixer's may hold a lock as the process is copied.
        audio::end();
        std::fflush(stdout);
        const int failuresBefore = failures();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            hangSeconds_ = kHangSecondsWithADamagedFile;
            std::optional<QuietErrors> quiet;
            if (!onlyCase_) quiet.emplace();
            playing();
            std::fflush(stdout);
            const bool leaked = leaks();
            std::_Exit(failures() > failuresBefore ? kFails : leaked ? kLeaks : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) {
            const bool hangs = WTERMSIG(status) == SIGVTALRM;
            fmt::print("{}\n", hangs ? "hangs" : strsignal(WTERMSIG(status)));
            ADD_FAILURE() << name << (hangs ? " hangs" : " crashes");
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << name << (WEXITSTATUS(status) == kLeaks ? " leaks" : " fails");
        }
    }

    static int failures() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    Outcome play(const Subject& subject, const std::string& name, Pupil pupil) {
        const std::string title =
            fmt::format("{}: {}, {} pupil", GetParam().name, name, pupil == Pupil::Good ? "good" : "poor");
        SCOPED_TRACE(title);
        // Said beforehand: a crash or a hang leaves no chance to.
        fmt::print("{}: ", title);
        std::fflush(stdout);

        limitProcessorTime(hangSeconds_);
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
    TempFolder copies_;
    int copiesMade_ = 0;
    int hangSeconds_ = kHangSeconds;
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
