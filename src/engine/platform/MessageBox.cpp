/*
 * Keeps at most one message and paints it as a card over a dimmed screen. Showing or dismissing
 * replaces the whole shared state, and the card is built by the next paint and kept until the
 * visible size changes. Layout works in units in which the screen's shorter side is 1080, and the
 * finished card is scaled as a whole.
 */
#include "engine/platform/MessageBox.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "engine/widgets/RoundedBox.h"

namespace engine::messageBox {
namespace {

// The card is laid out for a screen whose shorter side is this long, and then scaled.
constexpr float kShorterSide = 1080;
constexpr float kScreenMargin = 70;
constexpr float kWidestCard = 1300;
constexpr float kPadding = 56;
constexpr float kGap = 36;
constexpr float kCornerRadius = 44;
constexpr float kTitleSize = 54;
constexpr float kTallestTitle = 160;
constexpr float kTextSize = 42;
constexpr float kSmallestSize = 26;
constexpr float kLineSpacing = 1.35F;
constexpr Size kButtonSize{300, 96};

constexpr Color kDim{20, 16, 30, 150};
constexpr Color kPaper{255, 251, 240};
constexpr Color kTitleInk{104, 49, 13};
constexpr Color kTextInk{80, 72, 66};
constexpr Color kButtonColor{255, 150, 40};

struct State {
    std::optional<Message> message;
    Ref<Node> card;  // Made when it is first painted.
    Size screen;     // What the card was made for.
};

State& state() {
    // Never destroyed, because the director dismisses the box when it is shut down, however late that is.
    static auto& instance = *new State;
    return instance;
}

/// A text too long for its room is made smaller, and at last cut short.
Ref<Label> fittedLabel(const std::string& text, TextStyle style, Size room) {
    style.align = Align::Centre;
    style.wrapWidth = room.width;
    auto label = Label::create(text, style);
    // The smallest size is still tried: a text of 42 goes through 42, 38, 34, 30 and 26.
    for (float size = style.size; size >= kSmallestSize; size -= 4) {
        label->setFontSize(size);
        label->setLineHeight(size * kLineSpacing);
        if (label->height() <= room.height) return label;
    }
    std::u32string kept = utf8::decode(text);
    while (label->height() > room.height && !kept.empty()) {
        // Whole characters are cut, never bytes within one. The rounding down removes at least one
        // each time, as in 100, 90, 81 and finally 1, 0, so the loop ends.
        kept.resize(kept.size() * 9 / 10);
        label->setText(utf8::encode(kept) + "…");
    }
    return label;
}

Ref<Node> makeButton() {
    auto button = make<RoundedBox>(kButtonSize, kButtonSize.height / 2, kButtonColor);
    button->add(Label::create("OK", {.font = "Bold", .size = kTextSize}), {.at = button->centre()});
    return button;
}

Ref<Node> makeCard(const Message& message, Size screen) {
    // A 1080x1920 screen has scale 1, a card width of min(1300, 1080 - 140) = 940 and a text width
    // of 828. A 720x1280 screen gives the same width at scale 2/3.
    const float scale = std::min(screen.width, screen.height) / kShorterSide;
    const float width = std::min(kWidestCard, screen.width / scale - 2 * kScreenMargin);
    const float textWidth = width - 2 * kPadding;
    const auto title = fittedLabel(message.title, {.font = "Bold", .size = kTitleSize, .color = kTitleInk},
                                   {textWidth, kTallestTitle});
    // The title is fitted first because the text gets the height that remains. On that 1920 high
    // screen, a title 60 high leaves 1920 - 324 - 60 - 96 = 1440.
    const float textHeight =
        screen.height / scale - 2 * (kScreenMargin + kPadding + kGap) - title->height() - kButtonSize.height;
    const auto text = fittedLabel(message.text, {.size = kTextSize, .color = kTextInk}, {textWidth, textHeight});

    Ref<Node> card = make<RoundedBox>(Size{}, kCornerRadius, kPaper);
    float y = kPadding;
    // Heights grow upwards, so the parts are stacked from the button at the bottom to the title at
    // the top.
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{makeButton(), text, title}) {
        // A part without height would otherwise still add a gap.
        if (part->height() == 0) continue;
        card->add(part, {.at = Vec2{width / 2, y}, .anchor = anchor::bottom});
        y += part->height() + kGap;
    }
    // The last part has added a gap that has to go. Parts of 96, 200 and 60 leave y at 520, and
    // the card becomes 520 - 36 + 56 = 540 high.
    card->setSize({width, y - kGap + kPadding});
    card->setScale(scale);
    card->setPosition(screen.centre());
    return card;
}

}  // namespace

// Replacing the whole state also drops the old card, so the next paint cannot show an earlier
// message.
void show(std::string title, std::string text) { state() = {.message = Message{std::move(title), std::move(text)}}; }

const std::optional<Message>& current() { return state().message; }

void dismiss() { state() = {}; }

void paint(Canvas& canvas, Size visibleSize) {
    State& box = state();
    // A screen without area would give a scale of zero, by which the layout divides.
    if (!box.message || visibleSize.width <= 0 || visibleSize.height <= 0) return;
    if (!box.card || box.screen != visibleSize) {
        box.card = makeCard(*box.message, visibleSize);
        box.screen = visibleSize;
    }
    canvas.fill({}, Rect::of(visibleSize), kDim);
    box.card->visit(canvas, {});
}

}  // namespace engine::messageBox
