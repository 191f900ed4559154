/*
 * Brings the app to its state after start-up and adds the steps and checks that screen tests
 * share. The constructor fills the session first, because the launch receives it, then launches
 * and ends the engine inside one dispatch.
 */
#include "support/AppStage.h"

#include "app/PersonalApi.h"

namespace testing_support {

using namespace zorbi;

AppStage::AppStage() {
    AppSession::reset();
    session.setModel(2);
    session.setLesson("pets");
    session.setLoadingTypeAndPath("Default", "");
    Director::get().dispatch([this] {
        launch();
        Director::get().end();
    });
    seedRandomFromMilliseconds();
    // Forgets what the start-up did, so that a test's counts cover its own actions only.
    host.calls.clear();
    sounds.clear();
    logLines.clear();
}

// The screens' destructors still call the host.
AppStage::~AppStage() { Director::get().shutDown(); }

void AppStage::launch() { EXPECT_TRUE(Director::get().launch(session)); }

void AppStage::finishDownload() {
    session.setZipProgress(100);
    session.setFileIsExist();
}

void AppStage::startTry() {
    const int before = host.recordingsStarted();
    child.tapUntil("microphone", [&] { return host.recordingsStarted() > before; });
}

void AppStage::writePropertyList(const std::string& name, const ValueMap& root) {
    // The empty write creates the file and yields its path; the list then fills it.
    EXPECT_TRUE(files::writePropertyList(scratch.write(name, ""), root));
}

std::string AppStage::errorBox() {
    const auto& box = messageBox::current();
    return box && box->title == "Error" ? box->text : "";
}

void AppStage::expectErrorAndLeave(const std::string& file, const std::string& function, const std::string& message) {
    // Checking the two ends leaves the line number between them open. For the lesson "pets" the
    // text ends in "__{pets<<message>>}".
    EXPECT_THAT(errorBox(), testing::StartsWith(file + "__" + function + "__"));
    EXPECT_THAT(errorBox(), testing::EndsWith("__{" + session.getLesson() + "<<" + message + ">>}"));
    EXPECT_EQ(host.count("callClickBack"), 1);
    EXPECT_FALSE(Director::get().isRunning());
}

}  // namespace testing_support
