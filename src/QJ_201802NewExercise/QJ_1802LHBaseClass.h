#pragma once

#include <functional>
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
    virtual void nextCallBack();

    /// Calls back when the page's opening is due: just after it has slid in.
    void afterArrival(std::function<void()> callback) { after(1.7F, std::move(callback)); }
    /// Starts a sound of the page and returns its length. An empty path is silent and takes no time.
    float play(const std::string& path);
    virtual Channel channel() const { return Channel::Music; }
    static float lengthOf(const std::string& path);

    void startClock();
    /// Records the grade, plays `exampleAudio` and hands over to the next page. Only the first call counts.
    void completeTest(bool right, const std::string& exampleAudio);
    bool hasEnded() const { return ended_; }
    /// For the log.
    const std::string& className() const { return className_; }

    Paper& currentPaper() const { return sceneLayer_->paper(); }
    const PageFrame& frame() const { return frame_; }
    void setCanClose(bool canClose) { canClose_ = canClose; }

private:
    bool init(const ErrorSite& site, std::string_view message);
    void buildFrame();
    void timeUpdate();
    void closeCallBack();
    static void manMadeEndRecordCallBack();
    void recordGrade(bool right);

    Weak<QJ_1802LHSceneLayer> sceneLayer_;
    std::string className_;
    PaperEntry entry_;
    PaperClock begin_;
    PageFrame frame_;
    bool canClose_ = true;
    bool ended_ = false;
};

}  // namespace zorbi
