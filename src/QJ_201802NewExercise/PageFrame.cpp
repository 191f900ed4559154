/*
 * Builds the bars, clock, counter, marks and buttons around a page and later changes their look.
 * build runs once per page and fills the fields, which the other methods then use without a test
 * for null, so it must come first. Pages put their content into fitLayer, the centred column.
 * Whole-screen widgets are placed in the page's coordinates, and most of them are scaled by
 * fitFactor.
 */
#include "QJ_201802NewExercise/PageFrame.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "shared/RecordingControls.h"
#include "shared/ScrollingText.h"

namespace zorbi {

namespace {

using paper::kBarHeight;

/// From either edge of the screen to the close button and to the clock.
constexpr float kMargin = 60;

// The middle of the top bar, which hangs from the upper edge: 1835 on a screen 1920 high.
float topBarY() { return visibleSize().height - kBarHeight / 2; }

// The frame and its fill share one stretch area, so both react to a new width in the same way.
Ref<NinePatch> counterBar(const std::string& picture) {
    return NinePatch::require(paper::fixedFile(picture), Rect{15, 0, 559, 20});
}

}  // namespace

// addClock must run before addCounter, which measures the clock picture and the time label to find
// its free space.
void PageFrame::build(Node& page, const std::string& time, const Buttons& buttons) {
    addBars(page);
    addClock(page, time);
    addCounter(page);
    addMarks(page);
    addButtons(page, buttons);
}

void PageFrame::addBars(Node& page) {
    const Size screen = visibleSize();
    const Size bar{screen.width, kBarHeight};
    backgroundLayer = page.add(ColorLayer::create(paper::kBackground));
    topBar = page.add(make<ColorLayer>(paper::kYellow, bar), {.at = Vec2{0, screen.height - kBarHeight}});
    checkBar = page.add(make<ColorLayer>(paper::kYellow, bar), {.name = "checkBar"});

    // Half of the spare width goes to the left: a column of 1000 on a screen of 1200 starts at x =
    // 100.
    fitLayer = page.add(Layer::create(), {.at = Vec2{(screen.width - paper::fitWidth()) / 2, 0}, .name = "fitLayer"});
    fitLayer->setSize({paper::fitWidth(), screen.height});

    titleLabel = page.add(Label::create("Example", {paper::kFont, 50}),
                          {.at = Vec2{screen.width / 2, topBarY()}, .scale = fitFactor(), .visible = false});
    // The check bar lies at the page's origin, so the centre of its size is also the right point
    // on the page.
    checkLabel = page.add(Label::create("check", {paper::kFont, 50}), {.at = bar.centre(), .scale = fitFactor()});
}

void PageFrame::addClock(Node& page, const std::string& time) {
    clockNode = page.add(Node::create(), {.at = Vec2{visibleSize().width - kMargin, topBarY()}, .scale = fitFactor()});
    clockSprite = paper::fixedPicture("clock.png");
    timeLabel = Label::create(time, {paper::kFont, 40, paper::kPaleInk, Align::Centre});

    // The picture stands on y and the text hangs below it, as the anchor of 1.3 leaves 0.3 of the
    // label's height between them. With a picture 60 high and a label 40 high, y is -10: the
    // picture reaches from -10 to 50, the text from -62 to -22.
    const float y = (timeLabel->height() - clockSprite->height()) / 2;
    clockNode->add(clockSprite, {.at = Vec2{0, y}, .anchor = anchor::bottomRight});
    clockNode->add(timeLabel, {.at = Vec2{-clockSprite->width() / 2, y}, .anchor = Vec2{0.5F, 1.3F}, .name = "time"});
}

void PageFrame::addCounter(Node& page) {
    const float fit = fitFactor();
    progressLabel = page.add(Label::create("1/10", {paper::kFont, 40, paper::kPaleInk}), {.scale = fit});
    progressFrame = page.add(counterBar("progress1.png"), {.scale = fit});
    progressFill = progressFrame->add(counterBar("progress2.png"),
                                      {.at = Vec2{0, progressFrame->height() / 2}, .anchor = anchor::left});

    // Between the close button and the clock: three gaps, the bar, one gap, the text, three gaps.
    const float closeSpace = 34 * fit + kMargin;
    // The time is centred under the picture, so a text wider than the picture sticks out on the
    // left. A picture of 50 and a time of 90 reach 70 to the left of the clock's point.
    const float clockSpace = (clockSprite->width() + timeLabel->width()) / 2 * fit + kMargin;
    const float bar = progressFrame->scaledSize().width;
    const float text = progressLabel->scaledSize().width;
    // On a screen of 1080 with closeSpace 94, clockSpace 130, a bar of 566 and a text of 80, 210
    // are left and a gap is 30. The bar's centre is then at 467 and the text's at 820.
    const float gap = (visibleSize().width - closeSpace - clockSpace - bar - text) / 7;
    progressFrame->setPosition({closeSpace + 3 * gap + bar / 2, topBarY()});
    progressLabel->setPosition({closeSpace + 4 * gap + bar + text / 2, topBarY()});
}

void PageFrame::addMarks(Node& page) {
    hand = page.add(make<HintHand>(), {.at = Vec2{-300, -300}, .scale = fitFactor()});
    const Placement parked{.at = Vec2{-200, -200}, .scale = fitFactor()};
    // All four marks are loaded with the frame, so a missing picture throws during build and not
    // when an answer is judged.
    rightMark = page.add(paper::fixedPicture("icon_dui.png"), parked);
    wrongMark = page.add(paper::fixedPicture("icon_cuo.png"), parked);
    rightMark2 = page.add(paper::fixedPicture("icon_dui.png"), parked);
    wrongMark2 = page.add(paper::fixedPicture("icon_cuo.png"), parked);
}

void PageFrame::addButtons(Node& page, const Buttons& buttons) {
    const float fit = fitFactor();
    // Kept as a field because dressAsExample changes the picture after the menu item has been
    // made.
    closeIcon = paper::fixedPicture("icon_guanbi.png");
    replayIcon = paper::fixedPicture("icon_retry.png");

    frameMenu = page.add(Menu::create());
    closeItem =
        frameMenu->add(MenuItem::create(closeIcon, nullptr, buttons.close),
                       {.at = Vec2{kMargin, topBarY()}, .anchor = Vec2{0.401F, 0.5F}, .scale = fit, .name = "close"});
    replayItem = frameMenu->add(
        MenuItem::create(replayIcon, nullptr, buttons.replay),
        {.at = percent(100, 23.4F), .anchor = anchor::right, .scale = fit, .name = "replay", .visible = false});
    // Stays hidden until showReviewerTools turns it on.
    nextItem = frameMenu->add(
        MenuItem::create(paper::fixedPicture("standby.png"), nullptr, buttons.next),
        {.at = percent(100, 50), .anchor = anchor::right, .scale = fit / 2, .name = "next", .visible = false});

    endRecordItem = addEndRecordButton(page, buttons.endRecord);
}

void PageFrame::showReviewerTools(Node& page, const std::string& caption) const {
    nextItem->setVisible(true);
    page.add(
        Label::create(caption, {paper::kSystemFont, 30, {151, 151, 151}}),
        {.at = Vec2{visibleSize().width / 2, kBarHeight}, .anchor = anchor::bottom, .scale = fitFactor(), .z = 1000});
}

// Scales the fill's present width, so call it once on a fresh frame, with an itemCount above zero.
// A fill of 600 becomes 180 for item 3 of 10; a second call would start from 180.
void PageFrame::setBarPercent(int currentNumber, int itemCount) const {
    progressFill->setSize(
        {progressFill->width() * static_cast<float>(currentNumber) / static_cast<float>(itemCount), 20});
    progressLabel->setText(fmt::format("{}/{}", currentNumber, itemCount));
}

void PageFrame::dressAsQuestion() const { topBar->setColor(kWhite); }

void PageFrame::dressAsExample() const {
    // The title takes the middle of the bar, which the hidden counter leaves free.
    titleLabel->setVisible(true);
    progressFrame->setVisible(false);
    progressLabel->setVisible(false);
    closeIcon->setPicture(paper::fixedFile("icon_guanbi_1.png"));
    clockSprite->setPicture(paper::fixedFile("clock1.png"));
    timeLabel->setTextColor(kWhite);
}

// Hides the close item alone and not frameMenu, so that the menu's other items can still be shown
// and tapped.
void PageFrame::hideBars() const {
    for (Node* widget : std::initializer_list<Node*>{topBar, checkBar, checkLabel, clockNode, progressFrame,
                                                     progressLabel, closeItem}) {
        widget->setVisible(false);
    }
}

void PageFrame::fitLAddRollLabel(const std::string& text, const TextStyle& style, float top, Size view) const {
    const auto label = Label::create(text, style);
    label->setLineHeight(label->lineHeight() + 15);
    label->setScale(fitFactor());

    // The view hangs from this point, raised by 0.3 of the scaled font size: 15 above top for size
    // 50 at a factor of 1.
    const Vec2 place{paper::fitWidth() / 2, top + style.size * 0.3F * fitFactor()};
    showScrollingText(*fitLayer->add(ScrollView::create(), {.at = place, .anchor = anchor::top, .z = 1000}), view,
                      label);
}

}  // namespace zorbi
