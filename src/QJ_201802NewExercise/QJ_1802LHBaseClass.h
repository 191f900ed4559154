#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "QJ_201802NewExercise/PageFrame.h"
#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "shared/Clips.h"

namespace zorbi {

/// A page of the paper: its frame, its share of the clock, its close and next buttons, and its end.
class QJ_1802LHBaseClass : TextureSweeper, public Layer {
protected:
    /// Every page's factory, for the paper's current entry. A failure without an error text of its own is reported
    /// from `site` with `message`.
    template <class Page>
    static Ref<Page> createPage(const ErrorSite& site, std::string_view message = "init() error!") {
        const auto page = make<Page>();
        return page->init(site, message) ? page : nullptr;
    }

    /// Reads the entry and builds the page's own view. Throws when it cannot.
    virtual void setUp(const ValueMap& keys) = 0;
    virtual void rePlayCallBack() {}

    /// Runs the page's opening just after the page has slid in.
    void afterArrival(ActionPtr opening);
    /// An action that plays a sound of the page and lasts as long as that does.
    ActionPtr spoken(const std::string& path);
    /// Starts a sound of the page and returns its length. An empty path is silent and takes no time.
    float play(const std::string& path);
    virtual Channel channel() const { return Channel::Music; }
    static float lengthOf(const std::string& path);

    void startClock();
    /// Records the grade, plays `exampleAudio` and hands over to the next page. Only the first call counts.
    void completeTest(bool right, const std::string& exampleAudio);
    /// From now on neither the next button nor the end of the time changes the grade.
    void setVerdict(bool right) { verdict_ = right; }
    bool isRight() const { return verdict_.value_or(false); }
    /// Judged or skipped.
    bool isSettled() const { return verdict_.has_value() || ended_; }
    /// For the log.
    const std::string& className() const { return className_; }

    Paper& currentPaper() const { return sceneLayer_->paper(); }
    const PageFrame& frame() const { return frame_; }
    void setCanClose(bool canClose) { canClose_ = canClose; }

private:
    bool init(const ErrorSite& site, std::string_view message);
    void buildFrame();
    void timeUpdate();
    void timeOver();
    void closeCallBack();
    void nextCallBack();
    static void manMadeEndRecordCallBack();
    void recordGrade(bool right);

    Weak<QJ_1802LHSceneLayer> sceneLayer_;
    std::string className_;
    PaperEntry entry_;
    PaperClock begin_;
    PageFrame frame_;
    std::optional<bool> verdict_;
    bool canClose_ = true;
    bool ended_ = false;
};

}  // namespace zorbi
