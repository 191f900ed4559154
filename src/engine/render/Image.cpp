#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/GeneralPng.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PlainPng.h"

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they lie in memory");

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface that borrows the image's pixels.
Surface surfaceOver(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(), image.height(),
                                               32, image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Only JPEG goes to SDL_image: its PNG decoder trusts the file too far.
std::optional<Image> decodeJpeg(const std::string& bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(file ? IMG_LoadJPG_RW(file.get()) : nullptr, SDL_FreeSurface);
    if (!decoded) return {};
    Image image(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return {};
    return image;
}

/// As `color * Color{a, a, a, 255}`, without the product for the alpha, which stays.
Color premultiplied(Color color) {
    return {Color::times(color.r, color.a), Color::times(color.g, color.a), Color::times(color.b, color.a), color.a};
}

std::nullopt_t refuse(const std::string& name, std::string_view reason) {
    logError("cannot load the picture {}: {}", name, reason);
    return std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void premultiply(std::span<Color> pixels) {
    // Most of a picture lies in runs that are wholly opaque, which stay, or wholly clear. So the pixels are looked at
    // four at a time, and the others are multiplied with no branch: exact for those two alphas as well.
    constexpr std::size_t kGroup = 4;
    const auto opaque = [](Color color) { return color.a == 255; };
    const auto clear = [](Color color) { return color.a == 0; };
    const auto multiply = [](std::span<Color> some) { std::ranges::transform(some, some.begin(), premultiplied); };
    for (; pixels.size() >= kGroup; pixels = pixels.subspan(kGroup)) {
        const auto group = pixels.first(kGroup);
        if (std::ranges::all_of(group, opaque)) continue;
        if (std::ranges::all_of(group, clear)) {
            std::ranges::fill(group, kTransparent);
        } else {
            multiply(group);
        }
    }
    multiply(pixels);
}

std::optional<Image> Image::load(const std::string& name, Alpha alpha) {
    const auto bytes = files::read(name);
    if (!bytes) return refuse(name, "there is no such file");
    const auto header = PictureHeader::read(*bytes);
    if (!header) return refuse(name, "it is not a whole PNG or JPEG");
    if (header->width > kMaxSide || header->height > kMaxSide) return refuse(name, "it is too large");

    if (!bytes->starts_with("\x89PNG")) {
        auto image = decodeJpeg(*bytes);
        if (!image) return refuse(name, SDL_GetError());
        if (alpha == Alpha::Premultiplied) image->premultiply();
        return image;
    }
    // A damaged file goes no further than the fast decoder: a file only goes on when it is of another kind.
    DecodedPng decoded = decodePlainPng(*bytes, alpha);
    if (decoded.outcome == DecodedPng::Outcome::OtherKind) decoded = decodeGeneralPng(*bytes, alpha);
    if (decoded.outcome != DecodedPng::Outcome::Decoded) return refuse(name, "it is damaged");
    Image image;
    image.width_ = static_cast<int>(header->width);
    image.height_ = static_cast<int>(header->height);
    image.pixels_ = std::move(decoded.pixels);
    return image;
}

bool Image::savePng(const std::string& path) const {
    // Encoded in memory, so that the file is whole or untouched.
    const auto bytes = encodePlainPng(*this);
    if (!bytes) {
        logError("cannot encode the picture {}", path);
        return false;
    }
    return files::write(path, *bytes);
}

Color Image::pixel(int column, int row) const {
    if (column < 0 || column >= width_ || row < 0 || row >= height_) return kTransparent;
    return pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](const Color& color) { return color.a == 255; });
}

void Image::premultiply() { engine::premultiply(pixels_); }

void Image::makeOpaque() {
    for (Color& color : pixels_) color.a = 255;
}

void Image::flipRows() {
    const auto row = [this](std::ptrdiff_t index) { return pixels_.data() + index * width_; };
    for (int top = 0; top < height_ / 2; ++top) std::swap_ranges(row(top), row(top + 1), row(height_ - 1 - top));
}

}  // namespace engine
