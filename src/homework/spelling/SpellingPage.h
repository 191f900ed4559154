#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "homework/QJ_HWBaseLayer.h"
#include "homework/speech/ReadPhase.h"
#include "homework/spelling/SpellingItems.h"

namespace zorbi {

/// A picture, places to fill and shuffled boards that the child taps in order. The whole answer then takes their place,
/// and earns the star or is read aloud for it. A wrong board only wobbles.
class SpellingPage : public QJ_HWBaseLayer, public ReadPhase {
protected:
    static constexpr Color kFaintInk{207, 207, 207};
    /// Of the label on a board or in a place.
    static constexpr int kLabelTag = 1;

    /// The answer and the microphone's halo swell by the factor `pulse`.
    explicit SpellingPage(float pulse) : ReadPhase(static_cast<QJ_HWBaseLayer&>(*this)), pulse_(pulse) {}

    // Building the view, in this order.

    void addPicture(const SpellingItem& item);
    void addAnswer(const std::string& text, float fontSize, float yPercent);
    void addBoard(const Ref<Node>& board, const Placement& placement);
    /// Places are filled in the order in which they are added.
    void addPlace(const Ref<Node>& place, const Placement& placement);
    /// Anything else that gives way to the answer.
    void addScaffolding(const Ref<Node>& node, const Placement& placement);
    /// Deals the positions out to the boards, and fits everything to the screen.
    void finishView(std::vector<Vec2> boardPositions);

    static Ref<Label> makeLabel(const std::string& text, float fontSize, Color color);
    /// The picture with the label in its middle.
    static Ref<Sprite> labelled(const char* picture, const Ref<Label>& label, float labelScale = 1);

    /// Returns the seconds until the child may tap.
    virtual float playQuestionAudio() = 0;
    virtual bool belongsAt(const Node& board, std::size_t place) const = 0;
    /// Sounds a right board, and returns how it goes on from just above its place.
    virtual ActionPtr land(Node& board, std::size_t place) = 0;
    /// Seconds that a right board takes to get above its place.
    virtual float flightTime() const = 0;
    /// Plays the answer as it appears.
    virtual void announceAnswer() { replayModel(); }
    /// A touch during the reading that neither the picture nor the microphone took.
    virtual void onReadingTouch(Vec2 /*point*/) {}

    void replayModel() override;
    const std::string& answerAudio() const { return item_.audio; }
    float modelLength() const { return modelLength_; }

private:
    void beginQuestion() override;
    void onTouch(Vec2 point) override;
    void tapBoard(Vec2 point);
    void putInPlace(Node& board);
    void continueGame();
    void showAnswer();
    void finishedSpell();
    void initRecordLayer();

    float pulse_;
    SpellingItem item_;
    Ref<Sprite> picture_;
    Ref<Label> answer_;
    std::vector<Ref<Node>> waitingBoards_;
    std::vector<Ref<Node>> places_;
    /// All that the answer replaces: boards and places too.
    std::vector<Ref<Node>> scaffolding_;
    std::size_t filled_ = 0;
    float modelLength_ = 0;
    bool touchAllowed_ = false;
    bool readingPhase_ = false;
};

}  // namespace zorbi
