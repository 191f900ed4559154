/*
 * Draws a text letter by letter from two caches, the layout and the glyph pictures. Setters that
 * move letters drop the layout, and layout() works it out again at the next query or draw. draw()
 * derives a raster size from the font size on the screen, and fetches pictures from the shared
 * GlyphAtlas when that size or the text has changed. Characters, letters, pictures and letter
 * colours share one index, so they must stay equally long.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kLineHeightPerSize = 1.15F;

/// How many pixels of the frame one unit of a node's space covers.
float pixelsPerUnit(const Transform& transform) {
    // A frame 1440 pixels high that shows 720 units has a density of 2; a node scaled by 1.5 then
    // covers 3 pixels per unit. The longer axis counts, so that a stretched label is fine enough
    // both ways.
    const Director& director = Director::get();
    const float density = director.frameSize().height / director.visibleSize().height;
    return density * std::max(transform.xAxis.length(), transform.yAxis.length());
}

Rect placeAt(Vec2 pen, Rect box, float fontSize) {
    return {pen.x + box.x * fontSize, pen.y + box.y * fontSize, box.width * fontSize, box.height * fontSize};
}

}  // namespace

// The font's name is read from style_, which is declared before font_ and so is already filled;
// the parameter has been moved from.
Label::Label(std::string text, TextStyle style) : style_(std::move(style)), font_(Font::named(style_.font)) {
    setAnchor(anchor::centre);
    setFontSize(style_.size);
    setText(std::move(text));
}

Label::~Label() = default;

template <class T>
void Label::change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    // The pictures can stay: they depend on the text, the font and the raster size, and draw()
    // checks the last itself.
    layout_.reset();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    characters_ = utf8::decode(text_);
    if (!utf8::isValid(text_)) logError("a label's text is not valid UTF-8: {}", utf8::encode(characters_));
    // One empty slot for each new character; colours set for the old letters are gone.
    letterColors_.assign(characters_.size(), std::nullopt);
    layout_.reset();
    pictures_.clear();
}

// Leaves the layout alone, because colours are looked up only while drawing.
void Label::setTextColor(Color color) { style_.color = color; }
void Label::setFontSize(float size) { change(style_.size, std::max(0.0F, size)); }
void Label::setAlign(Align align) { change(style_.align, align); }
void Label::setWrapWidth(float width) { change(style_.wrapWidth, width); }
void Label::setBreaksInWords(bool breaks) { change(style_.breaksInWords, breaks); }
void Label::setLineHeight(float height) { change(lineHeight_, std::optional(height)); }

// Follows later changes of the font size until a height is set: size 20 gives 23.
float Label::lineHeight() const { return lineHeight_.value_or(style_.size * kLineHeightPerSize); }
Size Label::size() const { return layout().size; }
int Label::lineCount() const { return layout().lineCount; }
std::size_t Label::letterCount() const { return characters_.size(); }

std::optional<Rect> Label::letterBox(std::size_t index) const {
    if (index >= letterCount()) return std::nullopt;
    const auto& [glyph, pen] = layout().letters[index];
    if (!glyph->face) return std::nullopt;
    return placeAt(pen, glyph->ink, style_.size);
}

void Label::setLetterColor(std::size_t index, Color color) {
    if (index < letterCount()) letterColors_[index] = color;
}

Color Label::letterColor(std::size_t index) const {
    return index < letterCount() ? letterColors_[index].value_or(style_.color) : style_.color;
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = std::make_unique<TextLayout>(layOutText(characters_, font_, style_, lineHeight()));
    return *layout_;
}

void Label::draw(Canvas& canvas, const Pose& pose) {
    const auto& letters = layout().letters;
    const int pixelSize = GlyphAtlas::pixelSizeFor(style_.size * pixelsPerUnit(pose.transform));
    // Stores the new size and compares the old one in a single step. Pictures of two sizes never
    // mix, as the whole list is fetched again.
    if (std::exchange(pixelSize_, pixelSize) != pixelSize) pictures_.clear();
    if (pictures_.empty()) {
        for (const auto& letter : letters) pictures_.push_back(GlyphAtlas::shared().picture(*letter.glyph, pixelSize));
    }

    for (std::size_t i = 0; i < letters.size(); ++i) {
        const GlyphPicture& picture = pictures_[i];
        // Blanks keep their place in the list, so the index still matches the letters and colours.
        if (!picture.texture) continue;
        canvas.picture(pose.transform, placeAt(letters[i].pen, picture.target, style_.size), *picture.texture,
                       picture.source, letterColor(i) * pose.tint);
    }
}

}  // namespace engine
