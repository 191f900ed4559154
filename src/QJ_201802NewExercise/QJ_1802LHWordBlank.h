#pragma once

#include "QJ_201802NewExercise/BlankItem.h"

namespace zorbi {

/// "LookWordFill": read a passage, then pick the word that fills the blank.
class QJ_1802LHWordBlank final : public BlankItem {
public:
    static Ref<QJ_1802LHWordBlank> create();

private:
    Common getInfo(const ValueMap& keys) override;
    void initSpr() override;

    std::string sectionText_;
    Blank blank_;
};

}  // namespace zorbi
