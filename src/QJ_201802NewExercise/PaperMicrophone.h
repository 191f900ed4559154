#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The speaking item's microphone, with the ring that turns during a recording. Its box is the tap area.
class PaperMicrophone final : public Node {
public:
    PaperMicrophone();

    void startRing(bool isWord);
    void stopRing();
    void offerRetry();
    /// When there is no try left.
    void fadeAway();

private:
    void setProgress(float percentage);

    Ref<Sprite> micFloor_;
    Ref<Sprite> micIcon_;
    Ref<Label> retryLabel_;
    Ref<ProgressTimer> recordRing_;
    Ref<Node> ringMarker_;
};

}  // namespace zorbi
