#pragma once

#include <vector>

#include "QJ_201802NewExercise/ChoiceItem.h"

namespace zorbi {

/// "LookWordSelectWord": read a question, which speaks when it is tapped, then pick one of two or three boards.
class QJ_1802LHLookWordSelectWord final : public ChoiceItem {
public:
    static Ref<QJ_1802LHLookWordSelectWord> create();

private:
    Common getInfo(const ValueMap& keys) override;
    void initSpr() override;
    void addBoards();
    Channel channel() const override { return Channel::Effect; }
    ActionPtr opening() override;
    void touchBegan(Vec2 point) override;
    void pauseAfterChoice(bool first) override;

    std::string questionText_;
    std::vector<std::string> optionTexts_;
    std::string rightText_;
    bool isAuto_ = false;
    Ref<Label> questionLabel_;
};

}  // namespace zorbi
