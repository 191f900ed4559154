/*
 * Builds the tappable boards. Each builder picks the art and makes a face, and a shared step joins
 * board, highlight and face into one node tree, so that whatever moves or scales the board carries
 * the others along. Boards that stretch are resized after that, and their highlight must then be
 * fitted again.
 */
#include "homework/choice/OptionBoard.h"

#include "app/PersonalApi.h"
#include "homework/QJ_HWBaseLayer.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr float kBoardScale = 2;
/// Words and pictures keep their own size on a board of double size.
constexpr float kFaceScale = 0.5F;
constexpr float kMarkScale = 0.7F;
constexpr int kHighlightTag = 1;
constexpr int kFaceTag = 2;
constexpr Vec2 kPictureCentre{116.5F, 121.5F};

// Only this one-by-one area grows in both directions, so the corners of the art keep their shape.
constexpr Rect kStretch{100, 45, 1, 1};
constexpr float kHeightLimit = 99;
constexpr float kTextMargin = 25;

constexpr int kPlainLineLength = 28;
constexpr float kPlainWordWidth = 485;

struct BoardArt {
    const char* plain;
    const char* yellow;
    float textWidth;
};
constexpr BoardArt kWordArt{res::kWordBoard, res::kWordBoardYellow, 220};
constexpr BoardArt kSentenceArt{res::kSentenceBoard, res::kSentenceBoardYellow, 387};

constexpr const BoardArt& artFor(BoardWidth width) { return width == BoardWidth::Word ? kWordArt : kSentenceArt; }

// The face lies above the highlight, so a word or picture stays readable when the board lights up.
// A null face is left out, and the board can still be tapped.
OptionBoard assemble(const Ref<Node>& board, const Ref<Node>& highlight, const Ref<Node>& face, Vec2 centre,
                     bool right) {
    board->setScale(kBoardScale);
    board->setName(right ? "right" : "wrong");
    board->add(highlight, {.at = centre, .z = 1, .tag = kHighlightTag, .name = "highlight", .visible = false});
    if (face) board->add(face, {.at = centre, .scale = kFaceScale, .z = 2, .tag = kFaceTag});
    return {.board = board, .highlight = highlight, .right = right};
}

OptionBoard stretchingBoard(const BoardArt& art, const Ref<Node>& face, bool right) {
    const auto board = NinePatch::require(art.plain, kStretch);
    return assemble(board, NinePatch::require(art.yellow, kStretch), face, board->centre(), right);
}

// The highlight got its size and place from the board before it was stretched, so both are taken
// again from the final board.
void coverWithHighlight(const OptionBoard& option) {
    option.highlight->setSize(option.board->size());
    option.highlight->setPosition(option.board->centre());
}

Ref<Label> plainWord(const std::string& text, Align align) {
    return Label::create(PersonalApi::labelWrap(text, kPlainLineLength), choiceTextStyle(align, true));
}

}  // namespace

TextStyle choiceTextStyle(Align align, bool breaksInWords) {
    return {
        .font = res::kHelveticaFont, .size = 60, .color = kTextGrey, .align = align, .breaksInWords = breaksInWords};
}

OptionBoard pictureBoard(const PictureOption& option) {
    OptionBoard made = assemble(Sprite::require(res::kPictureBoard), Sprite::require(res::kPictureBoardYellow),
                                Sprite::create(option.picture), kPictureCentre, option.right);
    made.sound = option.sound;
    return made;
}

OptionBoard fittedWordBoard(const WordOption& option, BoardWidth atTheLimit) {
    const auto word = Label::create(PersonalApi::labelComposing(option.text), choiceTextStyle(Align::Centre));
    // The label is measured at full size but shown at half scale inside the board. A label 440
    // wide counts as 220, exactly the limit, and there `atTheLimit` decides; one 442 wide counts
    // as 221 and gets the sentence board in either case.
    const float width = word->width() * kFaceScale;
    const bool narrow = atTheLimit == BoardWidth::Word ? width <= kWordArt.textWidth : width < kWordArt.textWidth;
    const BoardArt& art = narrow ? kWordArt : kSentenceArt;

    OptionBoard made = stretchingBoard(art, word, option.right);
    QJ_HWBaseLayer::setStringAndWidthAndBHeight(*made.board, *word, option.text, art.textWidth, kHeightLimit,
                                                kTextMargin);
    // This must follow the text fitting, which may change the board's size.
    coverWithHighlight(made);
    return made;
}

OptionBoard markBoard(const WordOption& option) {
    const auto mark = Sprite::require(option.text);
    OptionBoard made = stretchingBoard(kWordArt, mark, option.right);
    // This replaces the face scale of 0.5 set during assembly. On a board of scale 2 the mark
    // appears at 1.4 times its own size.
    mark->setScale(kMarkScale);
    coverWithHighlight(made);
    return made;
}

OptionBoard plainWordBoard(const WordOption& option, BoardWidth width, Align align) {
    const BoardArt& art = artFor(width);
    const auto board = Sprite::require(art.plain);
    // These boards are not resized, so the highlight needs no second fitting.
    return assemble(board, Sprite::require(art.yellow), plainWord(option.text, align), board->centre(), option.right);
}

OptionBoard plainWordBoard(const WordOption& option) {
    // The label made here serves only for measuring. Its full width is the right one to compare,
    // since board scale 2 times face scale 0.5 is 1. A text exactly 485 wide still gets the narrow
    // board.
    const bool wide = plainWord(option.text, Align::Centre)->width() > kPlainWordWidth;
    return plainWordBoard(option, wide ? BoardWidth::Sentence : BoardWidth::Word);
}

}  // namespace zorbi
