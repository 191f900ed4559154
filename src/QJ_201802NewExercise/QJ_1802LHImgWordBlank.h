#pragma once

#include "QJ_201802NewExercise/BlankItem.h"

namespace zorbi {

/// "ListenLookFill": listen and look at a picture, then pick a word for the blank, or a tick or a cross.
class QJ_1802LHImgWordBlank final : public BlankItem {
public:
    static Ref<QJ_1802LHImgWordBlank> create();

private:
    Common getInfo(const ValueMap& keys) override;
    void initSpr() override;
    float tickTime() const override { return 0.2F; }
    Ref<OptionButton> button(const std::string& option) const;

    std::string imagePath_;
    Blank blank_;
    bool tickOrCross_ = false;
    bool retry_ = false;
};

}  // namespace zorbi
