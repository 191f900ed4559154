#pragma once

#include <optional>
#include <string>

#include "result/Rewards.h"
#include "shared/Screen.h"

namespace zorbi {

/// The picture that a child shares: the run's medal and stars, the child's name and record, and the host's QR code.
class ShareCard final : public ColorLayer {
public:
    /// Asks the host for the child's name and record at once, and shows them a little later.
    ShareCard(int stars, const std::optional<Medal>& medal);

    /// Asks the host again, because a successful upload may have added today.
    void refreshLearningDays();
    /// The place stays empty when the host's picture is not there.
    void showQRCode();

private:
    /// What the host says of the child.
    struct Record {
        std::string englishName;
        int learningDays = 0;
        long long starsSoFar = 0;
        std::string headPicture;
    };

    /// Once.
    void build();
    void addStars();
    void addBoard();

    int stars_;
    std::optional<Medal> medal_;
    Record record_;
    /// Of an upload that was answered before the card was built. The card is laid out for the first count all the
    /// same, as it would have been had it been built at once.
    std::optional<int> laterLearningDays_;
    bool isBuilt_ = false;
    Ref<Label> learningDays_;
    Ref<Sprite> qrCode_;
};

}  // namespace zorbi
