// What the library wrote itself or gets from the host, cut off at every length.

#include <cstdlib>
#include <filesystem>

#include "app/PersonalApi.h"
#include "engine/files/Json.h"
#include "interface/JNItools.h"
#include "interface/QJInterface.h"
#include "shared/ResumeFile.h"
#include "support/HomeworkRun.h"
#include "system/damaged/Damage.h"

namespace damaged {
namespace {

using namespace testing_support;
using namespace zorbi;

using CutShort = HomeworkRun;

// Cuts the file back a byte at a time, from its full length down to 0. Reading must give exactly
// the saved point or nothing, and the page must offer to continue in just the first case.
TEST_F(CutShort, AResumeFileIsWholeOrIgnored) {
    const ResumeFile file("user7", kPaperId);
    const ResumePoint saved{
        .answered = {{"a", 3, "0"}}, .item = 1, .starsEarned = 1, .starsPossible = 1, .progress = 1};
    file.write(saved);
    const std::string whole = files::read(file.path()).value();
    host.everyClipLength = 0.1F;

    for (std::size_t length = whole.size() + 1; length-- > 0;) {
        SCOPED_TRACE(length);
        std::filesystem::resize_file(file.path(), length);
        // The file counts as whole while its last '>' is kept; whatever follows that may go. With
        // the '>' at index 120, 121 bytes are enough.
        const bool isWhole = length > whole.rfind('>');
        ASSERT_EQ(file.read(std::vector<std::string>{"a", "b"}), isWhole ? std::optional(saved) : std::nullopt);
        // Reading is checked at each length, but of the damaged files only those of 0, 100, 200
        // and so on bytes are also opened as a page.
        if (!isWhole && length % 100 != 0) continue;

        open({listening("a"), listening("b")});
        ASSERT_EQ(child.sees("continue"), isWhole);
        if (isWhole) child.tap("continue");
        child.waitFor("nextYellow.png");
    }
}

TEST_F(CutShort, SpeechDetailsCostOnlyTheColours) {
    const std::string whole = R"({"result":{"details":[{"dp_type":0,"char":"A"},{"dp_type":1,"char":"café"}]}})";
    std::vector<std::string> texts;
    // Stops before the full length, so each of these texts is a proper beginning of the whole.
    for (std::size_t length = 0; length < whole.size(); ++length) texts.push_back(whole.substr(0, length));
    for (const Damage& damage : damagesOf(files::parseJson(whole).root, true)) texts.push_back(toJson(damage.data));

    host.everyClipLength = 0.1F;
    // The host's scoring is held back, so the answers come from the dispatch below, details first.
    host.scoringDelay = FakeHost::kNever;
    host.answers["sendMSG_SBC_audioAnalysis"] = 90;
    const auto pass = [this](int seconds) {
        // Two frames of half a second for each second: pass(6) makes 12.
        for (int frames = 2 * seconds; frames > 0; --frames) child.frame(0.5);
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        host.calls.clear();
        // The session outlives each round, so a recording left marked as busy would carry over
        // into the next.
        session.recordingBusy = false;
        open({{{"style", "ReadSentence"},
               {"topic_id", "q"},
               {"image", "cat.png"},
               {"text", "A café"},
               {"showword", true}}});
        pass(6);
        child.tap("microphone");
        pass(1);
        ASSERT_EQ(host.recordingsStarted(), 1);
        Director::get().dispatch([&text] {
            QJInterface::transferResultDetail(text, true);
            QJInterface::recordFinishedCallBack("");
            QJInterface::playRecordVoiceCallBack();
        });
        pass(4);
        // Whatever the details were, the pupil must be able to go on.
        ASSERT_TRUE(isNextYellow());
    }
}

// Method -0 stores the entry as it is and -9 compresses it, so the cuts fall into both kinds of
// data.
TEST_F(CutShort, AnArchiveGivesTheWholeEntryOrNoFile) {
    const std::string entry(300, 'x');
    scratch.write("entry", entry);
    for (const char* method : {"-0", "-9"}) {
        // The loop below leaves a.zip with 0 bytes, and zip tries to update an archive that
        // exists, so the old one is removed first.
        ASSERT_EQ(
            std::system(fmt::format("cd '{}' && rm -f a.zip && zip -q {} a.zip entry", scratch.path(), method).c_str()),
            0);
        const std::string archive = scratch.path() + "a.zip";
        const std::size_t size = std::filesystem::file_size(archive);
        for (std::size_t length = size + 1; length-- > 0;) {
            std::filesystem::resize_file(archive, length);
            const std::string path = JNItools::getZipFilePath(archive + "#/entry", writable.path());
            const std::optional<std::string> extracted = files::read(path);
            // A shortened archive may still give the entry, but then all 300 bytes of it; the
            // archive at full size must give it.
            ASSERT_TRUE(extracted ? extracted == entry : length < size) << method << ", " << length << " bytes";
            // Otherwise the next, shorter archive could seem to succeed through the file extracted
            // before.
            files::remove(path);
        }
    }
}

}  // namespace
}  // namespace damaged
