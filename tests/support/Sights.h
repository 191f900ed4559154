#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace testing_support {

/// What is on screen at one moment, for a child who knows no page and taps what it sees.
class Sights {
public:
    /// Looks at the running scene.
    Sights();

    /// All that is drawn, layers aside.
    std::vector<engine::Rect> things() const;
    /// Whatever has one of these as its name, its text or its picture's file name.
    std::vector<engine::Rect> named(std::initializer_list<std::string_view> names) const;
    /// The buttons that lead back to the host.
    std::vector<engine::Rect> waysOut() const {
        return named({"close", "confirmClose", "back", "resultClose", "退出"});
    }
    /// The strokes of the letter on stage, if there is one.
    std::vector<std::vector<engine::Vec2>> strokes() const;

private:
    struct Sight {
        const engine::Node* node;
        engine::Rect box;
        std::string_view text;
        std::string_view picture;
    };

    void look(const engine::Node& parent, const engine::Transform& toWorld, const engine::Rect& screen);

    std::vector<Sight> sights_;
};

}  // namespace testing_support
