/*
 * Builds a GL program from one vertex shader and a fragment shader chosen by kind, and describes
 * the vertices that feed it. One table fixes the attribute locations for all kinds, so a single
 * description of the bound buffer serves whichever program draws next. A vertex buffer must be
 * bound before the description, and `use` must come before the draw call, since it also sets the
 * scales for that draw.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/render/Canvas.h"

namespace engine::gl {
namespace {

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// The index in this table is the attribute's location, both when a program is linked and when the
// buffer is described. The names must match those in the vertex shader.
constexpr std::array<Attribute, 5> kAttributes{{
    {"position", 2, GL_FLOAT, offsetof(Canvas::Vertex, position)},
    {"texel", 2, GL_FLOAT, offsetof(Canvas::Vertex, texel)},
    {"firstTexel", 2, GL_FLOAT, offsetof(Canvas::Vertex, firstTexel)},
    {"lastTexel", 2, GL_FLOAT, offsetof(Canvas::Vertex, lastTexel)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Canvas::Vertex, color)},
}};

// Put in front of both shaders, so that their varyings agree.
constexpr const char* kShared = R"(
    precision highp float;
    varying vec4 tint;
    varying vec2 point;
    varying vec4 limits;
)";

// Maps 0 to the area's size onto GL's -1 to 1: in an area 800 wide, x = 200 gives 200 * 2 / 800 -
// 1 = -0.5. Texels become fractions of the texture: 32 of 64 gives 0.5.
constexpr const char* kVertexShader = R"(
    attribute vec2 position, texel, firstTexel, lastTexel;
    attribute vec4 color;
    uniform vec4 scales;
    void main() {
        gl_Position = vec4(position * scales.xy - 1.0, 0.0, 1.0);
        tint = color;
        point = texel * scales.zw;
        limits = vec4(firstTexel, lastTexel) * scales.zwzw;
    }
)";

std::string fragmentShader(Program::Kind kind) {
    const auto withBody = [](const std::string& body) {
        return "uniform sampler2D picture; void main() {" + body + "}";
    };
    // The clamp holds the sample point between firstTexel and lastTexel, so that a point past the
    // part's edge reads no further into the texture.
    const std::string part = "gl_FragColor = tint * texture2D(picture, clamp(point, limits.xy, limits.zw));";
    switch (kind) {
        case Program::Kind::WholeTexture:
            return withBody("gl_FragColor = tint * texture2D(picture, point);");
        case Program::Kind::PartOfTexture:
            return withBody(part);
        // A discarded pixel leaves the stencil as it was, so the transparent parts of a picture do
        // not count towards the mask.
        case Program::Kind::Stencil:
            // Less than half of the smallest alpha is rounding, not coverage.
            return withBody(part + "if (gl_FragColor.a < 0.5 / 255.0) discard;");
        case Program::Kind::Fill:
            break;
    }
    return withBody("gl_FragColor = tint;");
}

// Does not ask whether the shader compiled: one that failed makes the link fail, which the
// constructor checks.
void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const std::array texts{kShared, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(Kind kind) : name_(glCreateProgram()) {
    attachShader(name_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentShader(kind));
    // Locations take effect at the next link, so they have to be bound before it.
    for (GLuint i = 0; i < kAttributes.size(); ++i) glBindAttribLocation(name_, i, kAttributes[i].name);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
        // The destructor does not run when a constructor throws, so the program is deleted here,
        // after its log has been read.
        glDeleteProgram(name_);
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    scalesLocation_ = glGetUniformLocation(name_, "scales");
}

Program::~Program() { glDeleteProgram(name_); }

void Program::describeVertices() {
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        glEnableVertexAttribArray(i);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        // Colour bytes are normalised, so 255 reaches the shader as 1.0; the floats pass
        // unchanged.
        glVertexAttribPointer(i, attribute.components, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              sizeof(Canvas::Vertex), offset);
    }
}

// Neither size may have a zero side, since both are divisors. The uniform goes to the program in
// use, hence the order.
void Program::use(Size area, Size textureSize) const {
    glUseProgram(name_);
    glUniform4f(scalesLocation_, 2 / area.width, 2 / area.height, 1 / textureSize.width, 1 / textureSize.height);
}

}  // namespace engine::gl
