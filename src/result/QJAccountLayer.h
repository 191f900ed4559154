#pragma once

#include <optional>
#include <string>

#include "interface/Receivers.h"
#include "interface/Results.h"
#include "result/ShareCard.h"
#include "result/StarCounter.h"

namespace zorbi {

/// The result screen. It uploads the run, and lets the child leave only once the host has answered.
class QJAccountLayer final : public Layer, public UploadReceiver {
public:
    /// The stars and the paper id are the session's. Null, with the error text written, when set-up fails.
    [[nodiscard]] static Ref<QJAccountLayer> create(const HomeWorkResultMap& result);
    ~QJAccountLayer() override;
    void init(const HomeWorkResultMap& result);

    void upCoinSuccess(bool flag, int coins) override;
    void upCoinFail() override;
    /// Offers sharing once the upload has been answered, the QR code is ready and the coins are shown.
    void showShare() override;

private:
    void onEnter() override;

    void addMedal(const std::optional<Medal>& medal);
    void addButtons();
    void initShareLayer(const std::optional<Medal>& medal);
    void uploadAnswered();
    void coinCount();
    void clickClose() const;
    void clickShare();
    void afterCapture(bool success, const std::string& path);
    void setButtonEnable(bool enabled);

    HomeWorkResultMap result_;
    std::string paperId_;
    int stars_ = 0;
    int coins_ = 0;

    Ref<Layer> board_;
    std::optional<StarCounter> counter_;
    Ref<Button> closeButton_;
    Ref<Button> shareButton_;
    Ref<Sprite> shareLight_;
    Ref<ShareCard> card_;

    bool uploadAnswered_ = false;
    bool weeklyLimitReached_ = false;
    bool coinsShown_ = false;
    bool shareOffered_ = false;
};

}  // namespace zorbi
