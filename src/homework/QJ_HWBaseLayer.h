#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ErrorText.h"
#include "shared/Screen.h"

namespace zorbi {

class RunControl;

/// One item of a homework run. A kind overrides `initView` and `beginQuestion`, has a row in StyleTable.cpp, and a
/// factory of one line:
///
///     Ref<QJSC_LeadLayer> QJSC_LeadLayer::createLayer(const ValueMap& question, float delay) {
///         return createPage<QJSC_LeadLayer>({"QJSC_LeadLayer.cpp", "init"}, "initView() error!", question, delay);
///     }
///
/// The run slides the page from outside, so a page may stop its own actions at any time.
class QJ_HWBaseLayer : public Layer {
public:
    ~QJ_HWBaseLayer() override;

    // Reports to the run. They are public for the parts that a page is built of, and do nothing once it has been left.

    /// Opens or closes Next, Close, the back key and the award of stars.
    void canNextQuestion(bool allowed);
    /// Dropped while going on is not allowed.
    void showStar(Vec2 position, bool turnNextYellow);
    /// Notes how many wrong tries an answer or a line took, for `finishedQuestion`.
    void addWrongTries(int tries) { wrongTries_.push_back(tries); }
    /// Files the question's record; only the first call counts.
    void finishedQuestion();
    /// Ends a question that counts no wrong tries: its record, its star and a yellow Next.
    void finishWithStar(Vec2 starPosition);
    /// Allows going on, turns Next yellow and ends the session's busy recording.
    void nextBoardChange();
    void setJudgeDeduction(int deduction);
    /// Adds to the stars possible; a negative number takes back.
    void allStarCountAdding(int stars);
    void rememberSelectedHead(int role);
    /// These two leave the page at once, so report everything else first.
    void nextQuestionStyle();
    void backToSelectRoleLayer();

    /// How long to wait after a star.
    float getStarDisappearTimem() const;
    int getSelectedHead() const;

    // Layout.

    /// Throws when the picture cannot be loaded. After `fitChildren`, `fitCurImage` gives it its final place.
    Ref<Sprite> addQuestionPicture(const std::string& path, int z = 1);
    /// Adds the large picture to a part of the page that has been fitted already, in its final place.
    Ref<Sprite> hangPicture(Node& parent, const Ref<Sprite>& picture, int z) const;
    /// Scales a picture to the screen's width, by 2 at most, and hangs it under the top board.
    void fitCurImage(Node& picture) const;
    /// Multiplies the scale of each child of `parent` by the fit factor. The end-recording button stays as it is, and
    /// so over its microphone.
    void fitChildren(Node& parent) const;
    void fitChildren() { fitChildren(*this); }
    /// Lays the invisible end-recording button over the microphone's board: its position and its unscaled size.
    void placeEndRecordButton(const Node& board);

    /// Puts a text on the label of a board. The board grows downwards up to the height limit; past it the text shrinks.
    static void setStringAndWidthAndBHeight(Node& board, Label& label, const std::string& text, float widthLimit,
                                            float heightLimit, float margin);
    /// Shrinks a label that is too tall, wrapping it so that it stays `width` wide.
    static void setLabelHeightLimit(Label& label, float width, float heightLimit);

    // For the run.

    /// Ends all that the page and its children do, and cuts it off from the run and from the host's answers.
    void leave();
    bool hasBeenLeft() const { return left_; }

protected:
    /// Makes a `Kind` from `constructorArgs` and builds its view. Null when anything throws; the error text then names
    /// `site` and `message`, unless what was thrown is a `SetupError` with its own.
    template <class Kind, class... Args>
    static Ref<Kind> createPage(const ErrorSite& site, std::string_view message, const ValueMap& question, float delay,
                                Args&&... constructorArgs) {
        Ref<Kind> page;
        const auto build = [&] {
            page = make<Kind>(std::forward<Args>(constructorArgs)...);
            static_cast<QJ_HWBaseLayer&>(*page).setUp(question, delay);
        };
        return runGuarded(site, build, message) ? page : nullptr;
    }

    /// Reads and checks the whole item, and builds the view. It throws on bad data.
    virtual void initView(const ValueMap& question) = 0;
    /// Called `startDelay() + startOffset()` seconds after the page has entered, by an action of the page.
    virtual void beginQuestion() {}
    virtual float startOffset() const { return kUsualStartOffset; }
    /// A finger has come down, at a point of the page's own space. The touch is not claimed; a kind that follows drags
    /// adds a listener of its own.
    virtual void onTouch(Vec2 /*point*/) {}
    /// A tap on the end-recording button.
    virtual void manMadeEndRecordCallBack();

    /// 0 for the first item of a run, else the length of the slide.
    float startDelay() const { return startDelay_; }

private:
    static constexpr float kUsualStartOffset = 0.1F;

    void setUp(const ValueMap& question, float delay);
    /// `onEnter` is left to the kinds.
    void onEnterFinished() final;
    /// Null once the page has been left.
    RunControl* control() const;

    Weak<Node> homeworkLayer_;
    Ref<MenuItem> endRecordButton_;
    std::vector<int> wrongTries_;
    float startDelay_ = 0;
    bool left_ = false;
};

}  // namespace zorbi
