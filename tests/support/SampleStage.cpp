/*
 * Starts the app on one of the bundled samples. `Sample::named` reads the settings from the
 * sample's properties file, and `start` clears the traces of the previous run, then hands them to
 * the host and the session before it launches. `open` also finishes the download.
 */
#include "support/SampleStage.h"

#include <fstream>
#include <stdexcept>

#include "app/PersonalApi.h"

namespace testing_support {

using namespace zorbi;

Sample Sample::named(const std::string& name) {
    std::ifstream file(sourceFolder() + "samples/" + name + "/sample.properties");
    if (!file) throw std::invalid_argument("there is no sample " + name);
    ValueMap settings{{"loading", "Default"}};
    for (std::string line; std::getline(file, line);) {
        // Splits at the first "=", so a value may contain more of them: "a=b=c" sets "a" to "b=c".
        // Lines without one are ignored, and a "loading" line replaces the default above.
        if (const auto mark = line.find('='); mark != std::string::npos) {
            settings[line.substr(0, mark)] = line.substr(mark + 1);
        }
    }
    return {.name = name,
            .game = settings["game"].asInt(),
            .model = settings["model"].asInt(),
            .lesson = settings["lesson"].asString(),
            .issue = settings["issue"].asInt(),
            .loading = settings["loading"].asString(),
            .loadingPath = settings["loadingPath"].asString()};
}

std::vector<Sample> Sample::all() {
    return {named("homework"), named("paper"), named("quiz"), named("speak"), named("cards")};
}

bool Sample::isPaper() const { return game == gameId::kTestPaper; }
// The range includes `kMemoryCards` and stops just short of `kTestPaper`.
bool Sample::isReadingGame() const { return game >= gameId::kMemoryCards && game < gameId::kTestPaper; }

void SampleStage::start(const Sample& sample, Size frame) {
    // Comes first, so that no answer still pending from the old run reaches the new one.
    end();
    messageBox::dismiss();
    host.calls.clear();
    sounds.clear();
    logLines.clear();

    // Reading games get the frame turned on its side: 1080 x 1920 becomes 1920 x 1080.
    openDisplay(sample.isReadingGame() ? Size{frame.height, frame.width} : frame, display);
    host.answers["sendMSG_getType"] = sample.game;
    host.answers["sendMSG_getOrderNumber"] = sample.issue;
    session.setModel(sample.model);
    session.setLesson(sample.lesson);
    session.setLoadingTypeAndPath(sample.loading, sample.loadingPath);
    launch();
}

void SampleStage::open(const Sample& sample, Size frame) {
    start(sample, frame);
    finishDownload();
}

void SampleStage::end() {
    Director::get().dispatch([] { Director::get().end(); });
    host.dropAnswers();
}

}  // namespace testing_support
