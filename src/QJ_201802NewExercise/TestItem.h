#pragma once

#include <deque>
#include <functional>
#include <string>

#include "QJ_201802NewExercise/Options.h"
#include "QJ_201802NewExercise/QJ_1802LHBaseClass.h"

namespace zorbi {

/// What all seven kinds of item have in common. An item is read and built, speaks its opening, takes an answer, is
/// judged once when the check bar is tapped, and ends. An example takes only the taps that the hint hand points at.
class TestItem : public QJ_1802LHBaseClass {
protected:
    static constexpr float kMarkTime = 0.3F;
    static constexpr float kTintTime = 0.1F;

    /// What the entry of every kind says. A path is empty for none.
    struct Common {
        bool isExample = false;
        std::string audioPath;
        std::string exampleAudioPath;
    };

    /// One tap of an example.
    struct ExampleStep {
        Node* target;
        Vec2 handAt;  ///< In percent of the target.
        std::function<void()> choose;
    };

    // A kind's own steps, in the order in which they come.

    /// Checks the entry whole and makes the random draws. Throws when it cannot be played.
    virtual Common getInfo(const ValueMap& keys) = 0;
    virtual void initSpr() = 0;
    /// What the child hears before the item takes touches.
    virtual ActionPtr opening() { return spoken(audioPath()); }
    virtual void exampleFunc() = 0;
    virtual void touchBegan(Vec2 point) = 0;
    /// A touch of an example anywhere but on the check bar.
    virtual void exampleTouchBegan(Vec2 point);
    virtual bool hasAnswer() const = 0;
    /// The check bar was tapped without an answer.
    virtual void checkedTooEarly() {}
    /// Whether the answer is right. Asked once.
    virtual bool judge() = 0;
    /// Shows the verdict and calls `finish`.
    virtual void checkCallBack() = 0;

    /// Whether the close button still works while the verdict is shown.
    virtual bool closesWhileJudging() const { return false; }
    /// Plays the opening once more; then the button goes away.
    void rePlayCallBack() override;

    bool isExample() const { return common_.isExample; }
    const std::string& audioPath() const { return common_.audioPath; }
    void finish() { completeTest(isRight(), isExample() ? common_.exampleAudioPath : ""); }
    void logCheck() const { logDebug("---{}::checkCallBack---", className()); }

    // Input. Once the item is judged or skipped, it is ignored even where a pending step turns it on again.

    void setTouchEnabled(bool enabled) { touchListener_->setEnabled(enabled); }
    /// The touches and the replay button.
    void setInputEnabled(bool enabled);
    void pauseTouch(float seconds);
    /// Yellow while there is an answer to check, else grey.
    void tintCheckBar(bool answered);
    void pulseReplayButton();

    // The view.

    /// The big picture at the top of the page.
    void addPicture(const std::string& path, const ErrorSite& site);
    /// A point in percent of a node, in the page's space.
    Vec2 rOrWPostion(const Node& node, Vec2 percentages) const;
    /// Grows a tick or a cross on the lower edge of a node.
    void showMark(Sprite& mark, const Node& judged, float seconds = kMarkTime);
    /// The tick on the right option, and the cross on the chosen one if that is another.
    void markOptions(const Options& options, Sprite& tick, Sprite& cross);
    /// Returns its length.
    static float playRightCue();

    // Examples.

    /// Leads the hand from one target to the next, and at last to the check bar.
    void leadThrough(std::deque<ExampleStep> steps);
    void leadToCheckBar(float seconds);

private:
    void setUp(const ValueMap& keys) final;
    void onEnterFinished() override;
    void touched(Vec2 point);
    void check();

    Common common_;
    Ref<TouchListener> touchListener_;
    std::deque<ExampleStep> exampleSteps_;
    bool checkTinted_ = false;
};

}  // namespace zorbi
