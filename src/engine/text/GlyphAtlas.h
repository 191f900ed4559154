#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace engine {

/// A glyph, ready to draw. It keeps its texture, whatever the atlas forgets.
struct GlyphPicture {
    Ref<Texture> texture;  ///< Null when there is nothing to draw.
    Rect source;           ///< In pixels from the texture's top left.
    Rect target;           ///< From the pen, for a font size of 1.
};

/// Packs the glyphs of all labels, in white, into a few shared textures.
class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    /// The size to rasterise at for a font that is `shownSize` pixels high on the screen. Sizes come in steps, so that
    /// a label that grows or shrinks needs only a few.
    static int pixelSizeFor(float shownSize);

    GlyphPicture picture(const Glyph& glyph, int pixelSize);

private:
    GlyphPicture pack(const GlyphBitmap& bitmap, int pixelSize);
    void makeRoom(int width, int height);

    std::map<std::tuple<const FontFace*, unsigned, int>, GlyphPicture> pictures_;
    Ref<Texture> page_;
    int pageCount_ = 0;
    // The open shelf of the page: where its next glyph goes, and how tall it is so far.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
