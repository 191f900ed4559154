#pragma once

#include <vector>

#include "QJ_201802NewExercise/ChoiceItem.h"

namespace zorbi {

/// "ListenSelectPicture": hear and read a word, then pick its picture out of two or four.
class QJ_1802LHWordImg final : public ChoiceItem {
public:
    static Ref<QJ_1802LHWordImg> create();

private:
    Common getInfo(const ValueMap& keys) override;
    void initSpr() override;
    void exampleFunc() override;
    Vec2 handPlace() const override { return {83, 11}; }

    std::vector<std::string> imgPaths_;  ///< By slot.
    std::string rightImgPath_;
    std::string showText_;
};

}  // namespace zorbi
