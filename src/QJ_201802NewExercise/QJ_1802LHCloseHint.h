#pragma once

#include "QJ_201802NewExercise/PopUp.h"

namespace zorbi {

/// Asks twice before the child gives the paper up. Giving up uploads nothing.
class QJ_1802LHCloseHint final : public PopUp {
public:
    static constexpr const char* kNodeName = "closeHint";

    static Ref<QJ_1802LHCloseHint> create() { return make<QJ_1802LHCloseHint>(); }
    QJ_1802LHCloseHint();

    /// Holds the page and all sound until the child goes on.
    void open(Node& page);

private:
    void touchBegan(Vec2 point) override;
    Rect myWorldBoundingBox(const Label& button) const;
    void press(Label& button);
    void askAgain();
    void quit();
    void goOn();

    Ref<Label> quitLabel_;
    Ref<Label> continueLabel_;
    Weak<Node> pausedGame_;
    bool acceptTap_ = true;
};

}  // namespace zorbi
