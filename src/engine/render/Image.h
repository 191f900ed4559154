#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Colours as a file has them, or multiplied by their alpha, as a texture needs them.
enum class Alpha { Straight, Premultiplied };

/// Multiplies the colours by their alpha.
void premultiply(std::span<Color> pixels);

/// Pixels in memory, top row first.
class Image {
public:
    /// A larger picture is refused: GL could not hold it.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);
    /// Transparent.
    explicit Image(Size size) : Image(static_cast<int>(size.width), static_cast<int>(size.height)) {}

    /// The colours of a PNG or JPEG file, straight unless asked otherwise; a 16-bit sample of a PNG keeps its high
    /// byte. Nothing, and a log line, when it is missing, damaged or too large.
    static std::optional<Image> load(const std::string& name, Alpha alpha = Alpha::Straight);
    [[nodiscard]] bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Transparent outside the picture.
    Color pixel(int column, int row) const;
    std::vector<Color>& pixels() { return pixels_; }
    const std::vector<Color>& pixels() const { return pixels_; }

    bool isOpaque() const;
    /// Multiplies the colours by their alpha, as a texture needs them.
    void premultiply();
    void makeOpaque();
    /// Turns the picture upside down.
    void flipRows();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
