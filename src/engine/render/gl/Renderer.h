#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/Canvas.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

/// Turns canvases into GL calls, one draw for each batch. It belongs to one context, which must be current.
class Renderer {
public:
    /// Clears the target and draws the canvas, whose area fills it.
    void draw(const Canvas& canvas, const RenderTarget& target, Color background);
    /// Copies a target, scaled, to that box of the window, and blackens the rest.
    void show(const RenderTarget& target, Rect box);

private:
    struct Upload {
        Weak<Texture> owner;
        std::optional<std::uint64_t> revision;
        GlTexture texture;
    };

    void send(std::span<const Canvas::Vertex> vertices);
    void bind(Texture& texture);
    const Program& programFor(const Canvas::Batch& batch) const;

    Program fill_{Program::Kind::Fill};
    Program wholeTexture_{Program::Kind::WholeTexture};
    Program partOfTexture_{Program::Kind::PartOfTexture};
    Program stencil_{Program::Kind::Stencil};
    Buffer vertices_;
    std::unordered_map<const Texture*, Upload> uploads_;
};

}  // namespace engine::gl
