#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a growing part of a picture. Anchored at its centre; it starts at 0 %.
class ProgressTimer : public Node {
public:
    enum class Shape {
        Bar,     ///< From the left.
        Radial,  ///< Clockwise from twelve o'clock.
    };

    /// It shows nothing when the picture cannot be loaded.
    static Ref<ProgressTimer> create(const std::string& file, Shape shape);
    ProgressTimer(SpriteFrame frame, Shape shape);

    float percentage() const { return percentage_; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    SpriteFrame frame_;
    Shape shape_;
    float percentage_ = 0;
};

}  // namespace engine
