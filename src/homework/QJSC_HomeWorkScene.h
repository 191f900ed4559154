#pragma once

#include <optional>
#include <vector>

#include "homework/HomeWorkList.h"
#include "homework/RunControl.h"
#include "homework/RunFrame.h"
#include "homework/RunTally.h"
#include "homework/ScoreBoard.h"
#include "homework/StarAward.h"
#include "interface/Receivers.h"

namespace zorbi {

/// A homework run: it walks the lesson's list, one page for each item, up to the result screen.
class QJSC_HomeWorkScene final : public Layer, public RunControl, public ScoreDisplay {
public:
    /// Null, with the error text written, when the lesson's list is unusable.
    [[nodiscard]] static Ref<Scene> createScene();

    explicit QJSC_HomeWorkScene(HomeWorkList list);
    ~QJSC_HomeWorkScene() override;

    void setIsNext(bool mayGoOn) override { mayGoOn_ = mayGoOn; }
    void nextBtnChangeAndCanTouch() override;
    void updateQuestionStyle() override;
    void backToSelectRoleGame() override;
    void finishedQuestionCallBack(const std::vector<int>& wrongTries) override;

    void showStarAction(Vec2 position, bool turnYellow) override;
    float getStarTime() const override { return star_.starTime(); }
    void setStarCount(int stars) override { tally_.addStarsPossible(stars); }
    void setJudgeDeduction(int deduction) override { judgeDeduction_ = deduction; }
    void showScroe(float score) override;

    void setSelectedHead(int role) override { selectedRole_ = role; }
    int getSelectedHead() const override { return selectedRole_; }

private:
    void onEnter() override;
    void onExit() override;

    // Walking the list.

    /// The current item.
    const HomeWorkList::Item& getQuestionDate() const { return list_.at(tally_.item()); }
    bool isOnLeadPage() const { return getQuestionDate().style == style::kLead; }
    void doHomeWork() { openItem(0); }
    /// Leaves the pages on screen and slides the current item in.
    void changePage();
    /// Adds the current item's page. Null when there is none to show: the run has ended or failed.
    Ref<QJ_HWBaseLayer> openItem(float delay);
    /// Null, with the error text written, when the item gives no page.
    Ref<QJ_HWBaseLayer> getCurLayer(float delay);
    void showResult();

    // The child's ways on and out.

    bool acceptsRequests() const;
    void menuNextCallback();
    void menuCloseCallback();
    void menuCloseCallBackFunction();
    void deleteCloseLayer();

    // Resuming.

    /// Nothing in the model whose runs cannot be resumed.
    std::optional<ResumeFile> resumeFile() const;
    void readProgressData();
    void checkProgressDataFileCallBack(const std::optional<ResumePoint>& saved);
    /// Asks "restart or continue?". No item starts before the answer.
    void initROrCView(int itemNumber);
    void continueProgress();
    void restart();
    void quitToSaveProgressData() const;

    const HomeWorkList list_;
    RunTally tally_;
    RunFrame frame_;
    StarAward star_;
    ScoreBoard scoreBoard_;
    int secondsOnItem_ = 0;
    int judgeDeduction_ = 0;
    int selectedRole_ = 0;
    bool mayGoOn_ = true;
    /// From leaving a page until the next has arrived, and for good at the end. No page can override it.
    bool betweenPages_ = false;
};

}  // namespace zorbi
