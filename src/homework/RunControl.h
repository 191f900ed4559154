#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace zorbi {

/// What a page may ask of the homework run that shows it. Pages reach it through `QJ_HWBaseLayer`.
class RunControl {
public:
    static constexpr const char* kPageName = "gameLayer";
    static constexpr const char* kTopBoardName = "spriteTop";

    virtual ~RunControl() = default;

    virtual void setIsNext(bool mayGoOn) = 0;
    virtual void nextBtnChangeAndCanTouch() = 0;
    virtual void updateQuestionStyle() = 0;
    virtual void backToSelectRoleGame() = 0;
    virtual void finishedQuestionCallBack(const std::vector<int>& wrongTries) = 0;

    virtual void showStarAction(engine::Vec2 position, bool turnYellow) = 0;
    virtual float getStarTime() const = 0;
    /// Adds to the stars possible.
    virtual void setStarCount(int stars) = 0;
    virtual void setJudgeDeduction(int deduction) = 0;

    virtual void setSelectedHead(int role) = 0;
    virtual int getSelectedHead() const = 0;
};

}  // namespace zorbi
