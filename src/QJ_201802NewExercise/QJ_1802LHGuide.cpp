/*
 * Shows a section's picture, headings and description, plays its audio and moves on without any
 * input. The entry is read before the picture is made, because the picture's file name is built
 * from the theme. Once the page has arrived, one sequence carries it through the audio and a short
 * pause to completeTest().
 */
#include "QJ_201802NewExercise/QJ_1802LHGuide.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "app/PersonalApi.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHGuide.cpp";
constexpr Color kGrey{153, 153, 153};

}  // namespace

Ref<QJ_1802LHGuide> QJ_1802LHGuide::create() { return createPage<QJ_1802LHGuide>({kFile, "init"}); }

void QJ_1802LHGuide::setUp(const ValueMap& keys) {
    frame().hideBars();
    frame().backgroundLayer->add(paper::screenBorder());
    getInfo(keys);

    const auto themePicture = Sprite::create(paper::fixedFile(theme_ + ".png"));
    if (!themePicture) throw SetupError({kFile, "init"}, "i_img==null");
    frame().fitLayer->add(themePicture, {.at = paper::fitPoint(0.5F, 0.75F), .scale = fitFactor()});
}

void QJ_1802LHGuide::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys, {"audio", "theme", "part", "description"}, {kFile, "getInfo"});
    audioPath_ = paper::audioFile(keys.at("audio"));
    theme_ = keys.at("theme").asString();

    addHeading(theme_, 100, {102, 102, 102}, 0.65F);
    addHeading(keys.at("part").asString(), 70, kGrey, 0.5F);

    const float height = visibleSize().height;
    // The text wraps at 0.8 of the fit width inside a window of 0.85: with a fit width of 1000 it
    // takes 800 of 850.
    frame().fitLAddRollLabel(PersonalApi::labelComposing(keys.at("description").asString()),
                             {paper::kFont, 70, kGrey, Align::Centre, 0.8F * paper::fitWidth()}, 0.4F * height,
                             {0.85F * paper::fitWidth(), 0.3F * height});
}

void QJ_1802LHGuide::addHeading(const std::string& text, float size, Color color, float y) {
    const auto label = frame().fitLayer->add(Label::create(text, {paper::kFont, size, color}),
                                             {.at = paper::fitPoint(0.5F, y), .scale = fitFactor()});
    PersonalApi::labelFitAppointWidth(label, visibleSize().width * 2 / 3);
}

void QJ_1802LHGuide::onEnterFinished() {
    // The empty path makes the hand-over silent and adds no wait.
    afterArrival(act::sequence(spoken(audioPath_), act::delay(0.1F), [this] { completeTest(false, ""); }));
}

}  // namespace zorbi
