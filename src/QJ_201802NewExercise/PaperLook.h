#pragma once

#include <string>

#include "app/ErrorText.h"
#include "shared/FileNames.h"
#include "shared/Screen.h"

namespace zorbi {

/// The colours, fonts and places that the paper's screens have in common.
namespace paper {

inline constexpr const char* kFont = res::kHelveticaFont;
inline constexpr const char* kSystemFont = "A";

inline constexpr Color kBackground{241, 241, 241};
inline constexpr Color kYellow{254, 203, 69};
inline constexpr Color kInk{61, 61, 61};
inline constexpr Color kPaleInk{100, 100, 100};

/// Of the top bar and of the check bar.
inline constexpr float kBarHeight = 170;

/// The width of the column that a page's content stands in.
float fitWidth();
/// A point of that column, as shares of its width and height.
Vec2 fitPoint(float x, float y);
/// A point in percent of a node's own size.
Vec2 pointOf(const Node& node, Vec2 percentages);

/// A picture that is installed with the app. Throws when it is missing.
Ref<Sprite> fixedPicture(const std::string& name);
/// A picture that an entry names. Throws a `SetupError` with its path when it is missing.
Ref<Sprite> namedPicture(const std::string& path, const ErrorSite& site);
/// The border around the loading screen and the guide page, in place.
Ref<NinePatch> screenBorder();

/// A text with wide line spacing that wraps only when it is wider than `maxWidth`.
Ref<Label> sentenceLabel(const std::string& text, float maxWidth, TextStyle style = {kFont, 53, kInk});
/// Shrinks a label that is too tall, and wraps it wider so that it still fills about `width`.
void setLabelHeightLimit(Label& label, float width, float maxHeight);

}  // namespace paper

/// A first base class of a screen, so that it dies last and frees the textures that the screen's nodes have held.
class TextureSweeper {
protected:
    ~TextureSweeper() { textures::dropUnused(); }
};

}  // namespace zorbi
