#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// The colours as the file has them. Nothing, and a log line, when the file is missing or damaged.
    static std::optional<Image> load(const std::string& name);
    [[nodiscard]] bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Transparent outside the picture.
    Color pixel(int column, int row) const;
    std::vector<Color>& pixels() { return pixels_; }
    const std::vector<Color>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
