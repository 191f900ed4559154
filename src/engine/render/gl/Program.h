#pragma once

#include <GLES2/gl2.h>

#include "engine/core/Geometry.h"

namespace engine::gl {

/// A pair of shaders for the vertices of a canvas.
class Program {
public:
    /// Each does no more than it must: on a software rasteriser every instruction is paid for at every pixel.
    enum class Kind { Fill, WholeTexture, PartOfTexture, Stencil };

    /// Throws when the shaders do not compile.
    explicit Program(Kind kind);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Tells GL how `Canvas::Vertex` lies in the bound buffer.
    static void describeVertices();

    void use(Size area, Size textureSize) const;

private:
    GLuint name_;
    GLint scalesLocation_ = -1;
};

}  // namespace engine::gl
