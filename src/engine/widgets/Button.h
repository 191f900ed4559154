#pragma once

#include <functional>
#include <string>

#include "engine/input/SingleTouch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;

/// A picture that fires when a finger is lifted inside it. Anchored at its centre; it swallows its touches. Its size
/// and tap area are always those of the normal picture.
class Button : public Node {
public:
    struct Pictures {
        std::string normal;
        std::string pressed;   ///< Without one the normal picture grows a little while it is held.
        std::string disabled;  ///< Without one the normal picture stays.
    };

    static Ref<Button> create(const Pictures& pictures, std::function<void()> onTap) {
        return make<Button>(pictures, std::move(onTap));
    }
    Button(const Pictures& pictures, std::function<void()> onTap);
    ~Button() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setPictures(const Pictures& pictures);
    /// A white text at the centre, which fades with the button.
    Label& setTitle(const std::string& text, float fontSize);
    /// The picture that is shown now.
    const SpriteFrame& frame() const;

protected:
    void onEnter() override { touch_.listen(); }
    void onExit() override { touch_.cancel(); }
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    bool isTappableAt(Vec2 location) const;
    void lift(Vec2 location);

    SpriteFrame normal_;
    SpriteFrame pressed_;
    SpriteFrame disabled_;
    Ref<Label> title_;
    SingleTouch touch_;
    std::function<void()> onTap_;
    bool enabled_ = true;
    bool held_ = false;
};

}  // namespace engine
