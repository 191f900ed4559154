#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/Screen.h"

namespace zorbi {

/// A letter that flies between its home on a small board and a gap of the word.
class LetterTile final : public Label {
public:
    static constexpr float kFlightTime = 0.4F;

    /// Adds the tile and its board to `parent`.
    static Ref<LetterTile> addTo(Node& parent, const std::string& letter, Vec2 place);
    LetterTile(const std::string& letter, Ref<Sprite> back);

    /// The tap area, in the scene's space.
    Rect worldRect100() const;
    bool isFlying() const { return hasActions(); }
    void flyTo(Vec2 target, std::function<void()> landed);
    void flyHome(float wait, std::function<void()> landed);

private:
    static ActionPtr flight(Vec2 target, float overshoot);

    Ref<Sprite> back_;
    Vec2 home_;
};

}  // namespace zorbi
