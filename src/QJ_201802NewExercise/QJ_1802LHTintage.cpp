/*
 * Lets the child put a colour on a picture and marks the two choices apart. getInfo() lays out the
 * picture paths by slot and the colour files from the left; initSpr() turns them into pictures_
 * and swatches_ and then looks up the right one of each. A touch on either sort ends in
 * paintChosenPicture(), which takes the colour from the chosen swatch's image file.
 */
#include "QJ_201802NewExercise/QJ_1802LHTintage.h"

#include "QJ_201802NewExercise/Arrangements.h"
#include "QJ_201802NewExercise/PaperData.h"
#include "shared/LessonText.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHTintage.cpp";

Color getColorAtPoint(const Image& image, int x, int y) {
    const Color color = image.pixel(x, y);
    logDebug("--bb--{},{},{}", color.r, color.g, color.b);
    return color;
}

}  // namespace

Ref<QJ_1802LHTintage> QJ_1802LHTintage::create() { return createPage<QJ_1802LHTintage>({kFile, "init"}); }

TestItem::Common QJ_1802LHTintage::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys,
                       {"isExample", "rightImg", "wrongImg", "rightColor", "wrongColor", "mainAudio", "exampleAudio"},
                       {kFile, "getInfo"}, "isExample|...");
    auto names = asStrings(keys.at("wrongImg"));
    // The right picture is entry 0 for arrangeColouring(), whose result says which entry goes into
    // which slot.
    names.insert(names.begin(), keys.at("rightImg").asString());
    rightImgPath_ = paper::lessonFile(names.front());
    for (const std::size_t entry : paper::arrangeColouring(names.size(), randomFraction())) {
        slotImgPaths_.push_back(paper::lessonFile(names[entry]));
    }

    rightColorFile_ = paper::fixedFile(keys.at("rightColor").asString() + ".png");
    colorFiles_ = {rightColorFile_};
    if (const std::string wrong = keys.at("wrongColor").asString(); !isNone(wrong)) {
        // Above 0.5 the wrong colour is put last, otherwise first. Without a wrong colour the list
        // keeps one file, and hasTwoColors() is false.
        colorFiles_.insert(randomFraction() > 0.5 ? colorFiles_.end() : colorFiles_.begin(),
                           paper::fixedFile(wrong + ".png"));
    }

    if (keys.at("mainAudio").asList().empty()) {
        throw SetupError({kFile, "getInfo"}, "infoMap.at(\"mainAudio\").asValueVector().size()==0");
    }
    return {keys.at("isExample").asBool(), paper::firstAudioFile(keys.at("mainAudio")),
            paper::audioFile(keys.at("exampleAudio"))};
}

void QJ_1802LHTintage::initSpr() {
    addPictures();
    addSwatches();
    findRightIOrC();
    frame().replayItem->setVisible(!audioPath().empty() && !isExample());
}

void QJ_1802LHTintage::addPictures() {
    // With any other count than 2 or 4, no slot has a picture.
    if (slotImgPaths_.empty()) throw SetupError({kFile, "initSpr"}, " not found");
    for (std::size_t slot = 0; slot < slotImgPaths_.size(); ++slot) {
        const auto picture = FramedPicture::inSlot(slot, slotImgPaths_[slot], {kFile, "initSpr"});
        picture->makePaintable();
        pictures_.add(frame().fitLayer->add(picture));
    }
}

void QJ_1802LHTintage::addSwatches() {
    const auto xs = hasTwoColors() ? std::vector{0.35F, 0.65F} : std::vector{0.5F};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const auto swatch = make<FramedPicture>("circle", colorFiles_[i], ErrorSite{kFile, "initSpr"});
        swatches_.add(frame().fitLayer->add(swatch, {.at = paper::fitPoint(xs[i], 0.234F)}));
    }
}

void QJ_1802LHTintage::findRightIOrC() {
    // Slots 0 and 1 are the upper row. With the right picture in 0 and 1, slot 0 stays; in 0 and
    // 2, slot 2 replaces it.
    for (std::size_t slot = 0; slot < slotImgPaths_.size(); ++slot) {
        // Of a picture that is shown twice, the first in the upper row counts, unless the lower row has it too.
        if (slotImgPaths_[slot] == rightImgPath_ && (slot > 1 || !pictures_.right()))
            pictures_.setRight(pictures_[slot]);
    }
    swatches_.findRightItem(rightColorFile_, {kFile, "findRightIOrC"});
    // A lone swatch is chosen here, since touchBegan() ignores taps on it but wants a chosen
    // swatch before it takes a picture.
    if (!hasTwoColors()) swatches_.preselect(*swatches_.right());
}

void QJ_1802LHTintage::exampleFunc() {
    std::deque<ExampleStep> steps{{pictures_.right(), {83, 11}, [this] { touchImgN(*pictures_.right()); }}};
    // Put in front, so that the colour is chosen before the picture is painted with it.
    if (hasTwoColors()) steps.push_front({swatches_.right(), {50, 13}, [this] { touchColorN(*swatches_.right()); }});
    leadThrough(std::move(steps));
}

void QJ_1802LHTintage::touchBegan(Vec2 point) {
    if (Option* swatch = swatches_.at(point); swatch && hasTwoColors()) {
        pauseTouch(Option::kFadeTime);
        touchColorN(*swatch);
    } else if (Option* picture = pictures_.at(point); picture && swatches_.chosen()) {
        pauseTouch(Option::kFadeTime);
        touchImgN(*picture);
        // The check bar lights up only with a picture, as that is what hasAnswer() asks for.
        tintCheckBar(true);
    }
}

void QJ_1802LHTintage::touchColorN(Option& swatch) {
    swatches_.choose(swatch);
    paintChosenPicture();
}

void QJ_1802LHTintage::touchImgN(Option& picture) {
    pictures_.choose(picture);
    paintChosenPicture();
}

void QJ_1802LHTintage::paintChosenPicture() {
    // Before the first picture is chosen the cast gives null and nothing is painted. A later
    // change of colour repaints the chosen picture at once.
    if (auto* picture = dynamic_cast<FramedPicture*>(pictures_.chosen())) picture->paint(getImgRGB());
}

Color QJ_1802LHTintage::getImgRGB() const {
    // The swatch's name is used as its file path. The middle pixel is the paint, (50, 40) in an
    // image of 100 by 80; if the image cannot be loaded, white is used.
    const auto swatch = Image::load(swatches_.chosen()->name());
    const Color paint = swatch ? getColorAtPoint(*swatch, swatch->width() / 2, swatch->height() / 2) : kWhite;
    logDebug("-----aaa---{},{},{}", paint.r, paint.g, paint.b);
    return paint;
}

void QJ_1802LHTintage::checkCallBack() {
    // A single colour was not a choice, so it gets no mark.
    if (hasTwoColors()) colorCheck();
    imgCheck();
}

void QJ_1802LHTintage::colorCheck() { markOptions(swatches_, *frame().rightMark2, *frame().wrongMark2); }

void QJ_1802LHTintage::imgCheck() {
    markOptions(pictures_, *frame().rightMark, *frame().wrongMark);
    if (pictures_.isRight()) playRightCue();  // Even when the colour is wrong.
    after(kMarkTime, [this] { finish(); });
}

}  // namespace zorbi
