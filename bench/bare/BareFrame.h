#pragma once

#include <GLES2/gl2.h>

#include "bare/BareContext.h"

namespace bench {

/// The frame that ours are measured against: one full-screen picture, 60 turned translucent sprites of 300 × 300 in one
/// draw call, and a picture of 800 × 800 clipped by a stencil.
class BareFrame {
public:
    BareFrame();

    /// Returns the milliseconds that it took.
    double draw() const;

private:
    void issueCalls() const;

    BareContext context_;
    GLuint plain_ = 0;
    GLuint discarding_ = 0;
    GLuint background_ = 0;
    GLuint sprite_ = 0;
    GLuint disc_ = 0;
};

}  // namespace bench
