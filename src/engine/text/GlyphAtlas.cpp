/*
 * Rasterises a glyph at its first request and keeps the result under its face, index and pixel
 * size. On a miss, picture() has pack() copy the coverage into the current page, at a spot that
 * makeRoom() secures. Glyphs stand side by side on shelves, and a new shelf starts past the
 * tallest glyph of the one before. Only the newest page takes glyphs; earlier ones live on through
 * the pictures that refer to them.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 8;
/// Clear pixels around each glyph. The inner one is drawn with it, so that its edge is filtered and not cut.
constexpr int kPadding = 2;
constexpr std::array kPixelSizes = {12, 16, 23, 32, 45, 64, 90, 128, 180, 256, 360};
/// Glyphs do not land on whole pixels, and stay sharp there only when they are finer than the screen.
constexpr float kOversampling = 1.2F;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    // Never destroyed, because labels may outlive any static object.
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

int GlyphAtlas::pixelSizeFor(float shownSize) {
    for (const int size : kPixelSizes) {
        // A font shown 20 pixels high needs 20 * 1.2 = 24, so it gets 32. Beyond the last step the
        // answer stays 360 and the glyph is enlarged.
        if (static_cast<float>(size) >= shownSize * kOversampling) return size;
    }
    return kPixelSizes.back();
}

GlyphPicture GlyphAtlas::picture(const Glyph& glyph, int pixelSize) {
    if (!glyph.face) return {};
    const std::tuple key{glyph.face, glyph.index, pixelSize};
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    const GlyphPicture fresh = pack(glyph.face->rasterise(glyph.index, pixelSize), pixelSize);
    // Empty pictures are stored too, so a damaged glyph is not rasterised again for each label.
    return pictures_[key] = fresh;
}

GlyphPicture GlyphAtlas::pack(const GlyphBitmap& bitmap, int pixelSize) {
    const int width = bitmap.width + 2 * kPadding;
    const int height = bitmap.height + 2 * kPadding;
    // With its padding a glyph must fit an empty page, or the copy below would run outside it:
    // 1020 pixels is the longest side.
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};
    // Must come before the shelf position is read, because it may open a new shelf or page.
    makeRoom(width, height);
    const int left = shelfX_ + kPadding;
    const int top = shelfY_ + kPadding;
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);

    std::vector<Color>& pixels = page_->edit().pixels();
    auto coverage = bitmap.coverage.begin();
    for (int row = top; row < top + bitmap.height; ++row) {
        for (int column = left; column < left + bitmap.width; ++column, ++coverage) {
            pixels[row * kPageSide + column] = {*coverage, *coverage, *coverage, *coverage};
        }
    }

    const auto withRim = [&bitmap](int x, int y, float unit) {
        return Rect{static_cast<float>(x - 1) * unit, static_cast<float>(y - 1) * unit,
                    static_cast<float>(bitmap.width + 2) * unit, static_cast<float>(bitmap.height + 2) * unit};
    };
    // The target's y is the bitmap's bottom edge, as y points up there. At size 32, left 2, top 20
    // and height 24 put the corner at (1/32, -5/32), rim included.
    return {.texture = page_,
            .source = withRim(left, top, 1),
            .target = withRim(bitmap.left, bitmap.top - bitmap.height, 1 / static_cast<float>(pixelSize))};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (shelfX_ + width > kPageSide) {
        shelfY_ += std::exchange(shelfHeight_, 0);
        shelfX_ = 0;
    }
    if (page_ && shelfY_ + height <= kPageSide) return;

    // Forgetting all entries lets the old textures go as soon as no label holds their pictures.
    if (pageCount_ == kMostPages) {
        pictures_.clear();
        pageCount_ = 0;
    }
    page_ = make<Texture>(Image(kPageSide, kPageSide));
    ++pageCount_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace engine
