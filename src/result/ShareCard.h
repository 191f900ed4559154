#pragma once

#include <optional>
#include <string>

#include "result/Rewards.h"
#include "shared/Screen.h"

namespace zorbi {

/// The picture that a child shares: the run's medal and stars, the child's name and record, and the host's QR code.
class ShareCard final : public ColorLayer {
public:
    ShareCard(int stars, const std::optional<Medal>& medal);

    /// Asks the host again, because a successful upload may have added today.
    void refreshLearningDays();
    /// The place stays empty when the host's picture is not there.
    void showQRCode();

private:
    void addStars(int stars);
    void addBoard(int stars);

    Ref<Label> learningDays_;
    Ref<Sprite> qrCode_;
};

}  // namespace zorbi
