/*
 * Reads a two-line dialogue and lays it out as two speakers, the other one on the left and the
 * child on the right, with a microphone below. getInfo() sorts out whose line is whose and stores
 * texts and paths, from which initSpr() builds the view before it prepares the host for recording.
 * showChildText() and blankPoint() also serve the later check: the first replaces the gapped text
 * with the full line, the second tells where the gap is while it is still on show.
 */
#include "QJ_201802NewExercise/QJ_1802LHImgWordSpeak.h"

#include <algorithm>

#include "QJ_201802NewExercise/PaperData.h"
#include "app/AppSession.h"
#include "interface/QJInterface.h"
#include "shared/DialoguePart.h"
#include "shared/RoundPicture.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHImgWordSpeak.cpp";

constexpr float kHeadScale = 0.7F;
constexpr float kChildHeadSize = 200;
/// Between a head, its bubble and its text.
constexpr float kGap = 30;
constexpr float kTextTop = 27;
constexpr float kTallestText = 180;

float widestText() { return 0.6F * paper::fitWidth(); }

DialogueLine readLine(const Value& line) {
    paper::requireKeys(line.asMap(), {"headaudio", "headtag", "showtext", "headtext"}, {kFile, "getInfo"},
                       "headaudio|...");
    return readDialogueLine(line, {.headtag = true, .headtext = true, .showtext = true});
}

}  // namespace

Ref<QJ_1802LHImgWordSpeak> QJ_1802LHImgWordSpeak::create() {
    return createPage<QJ_1802LHImgWordSpeak>({kFile, "init"});
}

TestItem::Common QJ_1802LHImgWordSpeak::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys, {"isExample", "content"}, {kFile, "getInfo"});
    if (keys.at("content").asList().empty()) {
        throw SetupError({kFile, "getInfo"}, "infoMap.at(\"content\").asValueVector().size()==0");
    }
    // Only the first element of the list is used, which is why an empty list is refused above.
    const ValueMap& content = keys.at("content").asList().front().asMap();
    paper::requireKeys(content, {"order", "exampleAudio", "contentimage", "headimage"}, {kFile, "getInfo"},
                       "order|...");
    const ValueList& order = content.at("order").asList();
    if (order.size() < 2) {
        throw SetupError({kFile, "getInfo"}, "contentMap.at(\"order\").asValueVector().size()<2");
    }

    DialogueLine other = readLine(order[0]);
    DialogueLine own = readLine(order[1]);
    // A headtag of "1" marks the child's line. Only the first line's tag is looked at: if it is
    // "1" the two change places, otherwise the second line is taken as the child's. Lines after
    // the second are ignored.
    if (other.source.at("headtag").asString() == "1") std::swap(other, own);

    contentImage_ = paper::lessonFile(content.at("contentimage").asString());
    otherHead_ = paper::lessonFile(content.at("headimage").asList().at(0).asString());
    otherShowText_ = other.shownText.value_or("");
    childShowText_ = own.shownText.value_or("");
    childLine_ = own.text;
    childAudio_ = paper::audioFile(own.audio);
    return {keys.at("isExample").asBool(), paper::audioFile(other.audio), paper::audioFile(content.at("exampleAudio"))};
}

void QJ_1802LHImgWordSpeak::initSpr() {
    addPicture(contentImage_, {kFile, "initSpr"});
    addOtherSpeaker();
    addChildSpeaker();
    addMicrophone();

    // Kept after the view is built, because the recording callbacks work on the microphone and the
    // child's bubble.
    becomeLive();
    QJInterface::sbc_initSBC();
    AppSession::get().recordingBusy = false;
}

void QJ_1802LHImgWordSpeak::addOtherSpeaker() {
    const auto group =
        frame().fitLayer->add(Node::create(), {.at = paper::fitPoint(0.1F, 0.52F), .scale = fitFactor()});
    const auto head = group->add(paper::namedPicture(otherHead_, {kFile, "initSpr"}), {.scale = kHeadScale});
    otherSpeaker_ = group->add(make<SpeakerBubble>(), {.name = "otherSpeaker"});
    // The x of a bubble is its centre, hence the half width: with the head's right edge at 70 and
    // a bubble 60 wide, it lands at 70 + 30 + 30 = 130.
    otherSpeaker_->setX(head->boundingBox().right() + kGap + otherSpeaker_->width() / 2);

    const auto label = group->add(
        Label::create(otherShowText_, {paper::kFont, 53, paper::kInk, Align::Left, widestText()}),
        {.at = Vec2{otherSpeaker_->boundingBox().right() + kGap + widestText() / 2, kTextTop}, .anchor = anchor::top});
    paper::setLabelHeightLimit(*label, label->width(), kTallestText);
}

void QJ_1802LHImgWordSpeak::addChildSpeaker() {
    const auto group = frame().fitLayer->add(Node::create(), {.at = paper::fitPoint(0.9F, 0.4F), .scale = fitFactor()});
    group->add(circleIcon(QJInterface::getUserHeadPicture(), kChildHeadSize), {.scale = kHeadScale});
    childSpeaker_ = group->add(make<SpeakerBubble>(), {.name = "childSpeaker", .opacity = kDimmed});
    // Mirrors the other speaker, so x runs to the left of the head: a bubble 60 wide lands at
    // -(100 + 30 + 30) = -160.
    childSpeaker_->setX(-(kChildHeadSize / 2 + kGap + childSpeaker_->width() / 2));

    childLabel_ = group->add(Label::create("", {paper::kFont, 53, paper::kInk}), {.anchor = anchor::top});
    showChildText(childShowText_, *childSpeaker_, kTextTop);
}

// Scale and wrap width are reset first, so that the new text is measured at its natural width and
// not within the limits left by the last one. It then wraps at the smaller of that width and
// widestText(): with a limit of 600, a text of 900 wraps at 600 and one of 400 keeps 400. The
// position comes last, because it depends on the scaled size that the height limit leaves.
void QJ_1802LHImgWordSpeak::showChildText(const std::string& text, const Node& neighbour, float top) {
    childLabel_->setText(text);
    childLabel_->setScale(1);
    childLabel_->setWrapWidth(0);
    childLabel_->setWrapWidth(std::min(childLabel_->width(), widestText()));
    paper::setLabelHeightLimit(*childLabel_, childLabel_->width(), kTallestText);
    childLabel_->setPosition({neighbour.boundingBox().x - kGap - childLabel_->scaledSize().width / 2, top});
}

void QJ_1802LHImgWordSpeak::addMicrophone() {
    micGroup_ =
        frame().fitLayer->add(make<PaperMicrophone>(),
                              {.at = paper::fitPoint(0.5F, 0.2F), .scale = 0.8F * fitFactor(), .name = "microphone"});
    MenuItem& endRecord = *frame().endRecordItem;
    // Lays the item that ends a recording exactly over the microphone, so this must follow the
    // microphone's own placing and scaling.
    endRecord.setPosition(rOrWPostion(*micGroup_, {50, 50}));
    endRecord.setSize(micGroup_->size());
    endRecord.setScale(micGroup_->scale());
}

// Finds the middle of the gap from its first and last underscore: centres at x 120 and 160 give
// 140, at the height of the first. The text is decoded so that the indices count characters and
// not bytes. If either box is missing, half the label's width is used instead. The result only
// fits while the label still shows childShowText_, so ask before showChildText() replaces it.
Vec2 QJ_1802LHImgWordSpeak::blankPoint() const {
    const std::u32string letters = utf8::decode(childShowText_);
    const auto first = childLabel_->letterBox(letters.find(U'_'));
    const auto last = childLabel_->letterBox(letters.rfind(U'_'));
    const Vec2 point = first && last ? Vec2{(first->centre().x + last->centre().x) / 2, first->centre().y}
                                     : Vec2{childLabel_->width() / 2, childLabel_->scale() * 26.5F};
    return toLocal(childLabel_->toWorld(point));
}

}  // namespace zorbi
