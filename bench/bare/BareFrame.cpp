/*
 * Draws a fixed reference frame with plain GL calls and times it. The constructor makes two
 * programs, three textures and one vertex buffer in a context of its own, and leaves the buffer,
 * attribute and blend state set there. Later draws rely on that state and only issue the calls.
 * The quads lie in the buffer in a fixed order, and the drawing code picks them by number.
 */
#include "bare/BareFrame.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Stopwatch.h"

namespace bench {
namespace {

constexpr float kWidth = BareContext::kWidth;
constexpr float kHeight = BareContext::kHeight;
constexpr int kSprites = 60;
constexpr int kSpriteSide = 300;
constexpr int kClipSide = 800;
constexpr int kQuad = 6;

void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// Both programs read a corner as position in xy and texture point in zw. The last statement runs
// after the colour has been written, so it can still discard the fragment by its alpha.
GLuint makeProgram(const std::string& lastStatement) {
    const std::string shared = "precision highp float; varying vec2 point;";
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER,
           shared + "attribute vec4 corner; void main() { gl_Position = vec4(corner.xy, 0, 1); point = corner.zw; }");
    attach(program, GL_FRAGMENT_SHADER,
           shared + "uniform sampler2D picture; void main() { gl_FragColor = texture2D(picture, point);" +
               lastStatement + "}");
    // Takes effect only at linking, so it must come first. With the attribute at index 0 in both
    // programs, one vertex set-up serves them both.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

/// Grey, with one alpha in a disc and another around it.
GLuint makeTexture(int width, int height, std::uint8_t inside, std::uint8_t outside) {
    std::vector<std::array<std::uint8_t, 4>> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Doubled coordinates measure from the middle in whole numbers; the disc has half the
            // width as its radius. In a texture of 300 × 300, the point 150, 150 gives 0 and is
            // inside, while 0, 0 gives about 424 and is outside.
            const std::uint8_t alpha = std::hypot(2 * x - width, 2 * y - height) < width ? inside : outside;
            // The grey is scaled by alpha, as the blend function with GL_ONE expects of its
            // source. Alpha 160 halfway across gives 80.
            const auto grey = static_cast<std::uint8_t>(alpha * x / width);
            pixels.push_back({grey, grey, grey, alpha});
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter would need mipmaps, and none are uploaded. ES 2 also demands clamping for
    // sizes that are not powers of two, such as 300 or 1080.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

/// The background, the clip and the sprites, all of them wholly on screen.
std::vector<float> makeVertices() {
    std::vector<float> vertices;
    const auto addQuad = [&vertices](float middleX, float middleY, float width, float height, float angle) {
        constexpr std::array<std::array<float, 2>, kQuad> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
        for (const auto& [u, v] : kCorners) {
            const float x = (u - 0.5F) * width;
            const float y = (v - 0.5F) * height;
            // The corner is turned in pixels and only then mapped to -1 to 1, so that a turned
            // square stays square on a surface that is not. A middle of 540 in a width of 1080
            // maps to 0.
            vertices.insert(vertices.end(),
                            {2 * (middleX + x * std::cos(angle) - y * std::sin(angle)) / kWidth - 1,
                             2 * (middleY + x * std::sin(angle) + y * std::cos(angle)) / kHeight - 1, u, v});
        }
    };
    // The order gives the quads their numbers in issueCalls: 0 is the background, 1 the clip, and
    // the sprites start at 2.
    addQuad(kWidth / 2, kHeight / 2, kWidth, kHeight, 0);
    addQuad(kWidth / 2, kHeight / 2, kClipSide, kClipSide, 0);
    for (int i = 0; i < kSprites; ++i) {
        // Six columns and ten rows put the middles at 215 to 865 by 215 to 1700. A turned sprite
        // reaches at most about 212 from its middle, so the furthest points are near 1077 and
        // 1912, still within 1080 × 1920.
        const int column = i % 6;
        const int row = i / 6;
        addQuad(static_cast<float>(215 + column * 130), static_cast<float>(215 + row * 165), kSpriteSide, kSpriteSide,
                static_cast<float>(i + 1) / 10);
    }
    return vertices;
}

void drawQuads(GLuint program, GLuint texture, int first, int count) {
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, first * kQuad, count * kQuad);
}

}  // namespace

BareFrame::BareFrame() {
    context_.run([this] {
        plain_ = makeProgram("");
        discarding_ = makeProgram("if (gl_FragColor.a == 0.0) discard;");
        background_ = makeTexture(BareContext::kWidth, BareContext::kHeight, 255, 255);
        sprite_ = makeTexture(kSpriteSide, kSpriteSide, 160, 80);
        disc_ = makeTexture(kClipSide, kClipSide, 255, 0);

        const std::vector<float> vertices = makeVertices();
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        issueCalls();  // The driver compiles on first use.
    });
}

// The watch starts inside the run, so the switch of contexts is not counted. Without glFinish it
// would time the issuing of the calls and not their execution.
double BareFrame::draw() const {
    double milliseconds = 0;
    context_.run([&] {
        const Stopwatch watch;
        issueCalls();
        glFinish();
        milliseconds = watch.milliseconds();
    });
    return milliseconds;
}

void BareFrame::issueCalls() const {
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The background is opaque and covers everything, so it needs no blending.
    glDisable(GL_BLEND);
    drawQuads(plain_, background_, 0, 1);
    glEnable(GL_BLEND);
    drawQuads(plain_, sprite_, 2, kSprites);

    // The first pass writes no colour, only a 1 into the stencil wherever a fragment survives the
    // discard, which is inside the disc. The second pass draws the same quad where the stencil
    // holds 1 and leaves the stencil as it is.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawQuads(discarding_, disc_, 1, 1);
    // Needed for the picture that follows, and for the next frame's glClear, which obeys the
    // colour mask too.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawQuads(plain_, disc_, 1, 1);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace bench
