/*
 * Shows a passage on a panel and a text with a blank to fill from two words. getInfo() composes
 * the passage and has drawBlank() pick the texts; initSpr() then builds the panel, the rolling
 * passage and the two option buttons.
 */
#include "QJ_201802NewExercise/QJ_1802LHWordBlank.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "app/PersonalApi.h"

namespace zorbi {

namespace {
constexpr const char* kFile = "QJ_1802LHWordBlank.cpp";
}

Ref<QJ_1802LHWordBlank> QJ_1802LHWordBlank::create() { return createPage<QJ_1802LHWordBlank>({kFile, "init"}); }

TestItem::Common QJ_1802LHWordBlank::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys,
                       {"isExample", "showtext", "sectiontext", "text", "right", "contentaudio", "exampleAudio",
                        "rightaudio", "playRightAudio"},
                       {kFile, "getInfo"}, "isExample|...");
    const ValueList& words = keys.at("text").asList();
    // Two options are shown, so a list of fewer words is refused before drawBlank() gets it.
    if (words.size() < 2) throw SetupError({kFile, "getInfo"}, "infoMap.at(\"text\").asValueVector().size()<2");

    sectionText_ = PersonalApi::labelComposing(keys.at("sectiontext").asString());
    blank_ = drawBlank(keys.at("showtext"), words, keys.at("right").asString());
    setRightAudio(keys.at("rightaudio"), keys.at("playRightAudio").asBool());
    return {keys.at("isExample").asBool(), paper::audioFile(keys.at("contentaudio")),
            paper::audioFile(keys.at("exampleAudio"))};
}

void QJ_1802LHWordBlank::initSpr() {
    const auto panel = frame().fitLayer->add(paper::fixedPicture("wordFloor.png"),
                                             {.at = paper::fitPoint(0.5F, 1) - Vec2{0, paper::kBarHeight + 50},
                                              .anchor = anchor::top,
                                              .scale = fitFactor()});
    // Already scaled, so the shares of it below need no fitFactor(), unlike the height of 533. The
    // text takes 0.85 of it and the view 0.95, which leaves room at the sides.
    const float width = panel->scaledSize().width;
    frame().fitLAddRollLabel(sectionText_, {paper::kFont, 48, paper::kPaleInk, Align::Left, 0.85F * width},
                             panel->toWorld({10, 560}).y, {0.95F * width, 533 * fitFactor()});

    addBlank(blank_.showText, OptionButton::withText(blank_.upper), OptionButton::withText(blank_.lower));
    // Comes after addBlank(), which is given the buttons to search.
    options().findRightItem(blank_.right, {kFile, "findRightItem"});
}

}  // namespace zorbi
