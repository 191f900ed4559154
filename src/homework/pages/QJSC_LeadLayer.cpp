/*
 * Puts a background, a titled board and a picture on the page, then plays a clip and moves on once
 * its length has passed. The clip's path is kept in clip_, because initView reads it and
 * beginQuestion plays it.
 */
#include "homework/pages/QJSC_LeadLayer.h"

#include "homework/ItemFiles.h"
#include "shared/Clips.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr float kPictureScale = 2;
constexpr float kTitleY = 93.6F;

struct TitleBoard {
    const char* picture;
    float x;
};

/// The boards are cut for titles in Chinese, whose characters take three bytes each.
TitleBoard boardFor(const std::string& title) {
    // The size is in bytes: two such characters give 6 and take word2.png. A length without a case
    // of its own takes word5.png.
    switch (title.size()) {
        case 3:
            return {"res/lead/word1.png", 12.2F};
        case 6:
            return {"res/lead/word2.png", 15.7F};
        case 12:
            return {"res/lead/word4.png", 19.4F};
        default:
            return {"res/lead/word5.png", 21.1F};
    }
}

}  // namespace

Ref<QJSC_LeadLayer> QJSC_LeadLayer::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LeadLayer>({"QJSC_LeadLayer.cpp", "init"}, "initView() error!", question, delay);
}

void QJSC_LeadLayer::initView(const ValueMap& question) {
    const std::string title = question.at("title").asString();
    const std::string picture = lessonPath(question.at("image"));
    clip_ = lessonPath(question.at("audio"));

    // Nothing here is worth ending the run for: a picture that is missing is left out.
    add(Sprite::orEmpty("res/lead/leadBg.png"), {.at = percent(50, 50)})
        ->setScale(kPictureScale * aspectFactor(), kPictureScale);
    // The x is a percentage that differs from board to board, while kTitleY is shared.
    const TitleBoard cut = boardFor(title);
    const auto board = add(Sprite::orEmpty(cut.picture), {.at = percent(cut.x, kTitleY)});
    // The label is the board's child, so its place is given in the board's own space.
    board->add(Label::create(title, {.font = res::kSystemFont, .size = 42, .align = Align::Centre}),
               {.at = board->centre()});
    add(Sprite::orEmpty(picture), {.at = percent(50, 50), .scale = kPictureScale});
}

void QJSC_LeadLayer::beginQuestion() {
    after(playClip(clip_, Channel::Effect), [this] { nextQuestionStyle(); });
}

}  // namespace zorbi
