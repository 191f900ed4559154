#pragma once

#include <string>

#include "shared/Screen.h"

namespace zorbi {

/// One card of the memory game. The sprite itself is the back; the face, the picture and the seal lie on it. It starts
/// face up.
class MemoryCard final : public Sprite {
public:
    /// `edgeOn` is the angle at which the child, who looks from the middle of the screen, sees this card's edge.
    /// Throws `MissingPicture`.
    MemoryCard(std::string item, const std::string& picture, float edgeOn);

    /// The name that it shares with its partner.
    const std::string& item() const { return item_; }
    /// It lies still, face down.
    bool canBeTurned() const { return opacity() > 250 && !hasActions(); }

    // Actions for this card to run.
    ActionPtr turnUp();
    /// The face takes `seconds` to vanish.
    ActionPtr turnDown(float seconds);
    /// Dims the picture and brings the seal down on it.
    ActionPtr stamp();

private:
    void showImage() { showFace(true); }
    void hideImage() { showFace(false); }
    void showFace(bool shown);

    std::string item_;
    float edgeOn_;
    Ref<Sprite> face_;
    Ref<Sprite> picture_;
    Ref<Sprite> seal_;
};

}  // namespace zorbi
