#pragma once

#include "QJ_201802NewExercise/Paper.h"
#include "QJ_201802NewExercise/PaperLook.h"
#include "app/LiveInstance.h"

namespace zorbi {

/// Owns the paper and shows its pages one after another, each sliding in from the right.
class QJ_1802LHSceneLayer final : TextureSweeper, public Layer, public LiveInstance<QJ_1802LHSceneLayer> {
public:
    /// The loading screen and the two pop-ups. The loading screen adds this layer once the paper has arrived.
    static Ref<Scene> scene();
    /// Null, with the error text written, when the paper's list cannot be used.
    static Ref<QJ_1802LHSceneLayer> create();
    static QJ_1802LHSceneLayer* _share1802LHSceneLayer() { return getInstence(); }
    void init();

    Paper& paper() { return paper_; }
    /// The page that is on screen or arriving; null when it could not be made.
    Node* currentPage() const { return child("new"); }

    /// Brings in the next page, or uploads the grades after the last.
    void nextGame();
    /// Pauses the current page and asks whether to give the paper up.
    void askToQuit();
    /// Stops the current page for good and uploads what there is.
    void timeOver();

private:
    void onEnterFinished() override { addGame(); }
    /// Reads the list. Throws when a key is missing or wrongly typed, or when nothing ends the paper.
    static Paper getInfo();
    void addGame();
    void slide();
    void uploadAtTimeOver();

    Paper paper_;
};

}  // namespace zorbi
