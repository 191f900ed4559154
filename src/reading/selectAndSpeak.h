#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface/Receivers.h"
#include "reading/GameMicrophone.h"
#include "reading/ReadingGame.h"

namespace zorbi {

/// The drag-and-speak game: for each picture the child drags the right one of two words onto it and then says it.
class selectAndSpeak final : public ReadingGame,
                             public GameRecordingReceiver,
                             public LiveRecorder<selectAndSpeak, RecordID::SelectAndSpeak> {
public:
    static Ref<Scene> createScene() { return sceneOf<selectAndSpeak>(); }
    /// Null when there are fewer than two items or the first picture is missing.
    static Ref<selectAndSpeak> create();
    static selectAndSpeak* _shareSelectAndSpeak() { return getInstence(); }

    selectAndSpeak();
    bool init();

    /// Refused from the tap on the microphone until the host has answered, or the ring has filled without an answer.
    void backCallBack() override;

    void maciIpadChangePlay() override;
    void doubleHaveVoice() override;
    void doubleNOVoice() override;

private:
    struct Drag {
        Label* word;
        Vec2 home;
        /// The finger has been far enough from home for the word to follow it. Until then the touch is a tap.
        bool carried = false;
    };

    void onEnterFinished() override;
    void onExit() override;

    void analyzeJson(const std::string& path) { items_ = reading::readItemList(path); }
    void initSpr();
    void addProgressBar();
    void addPictureBox();
    void foldBox();
    /// Puts the current item's text under the picture and, with another item's, beside it.
    void setLAndRight();
    void showQuestion();

    void imageShow();
    void showLeftRightWord();
    bool touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    /// Puts the dragged word back and forgets it.
    void setTouchedTTFNull();
    void showShowWord();
    void showMic();
    void startRecording();
    void manMadeEndRecordCallBack();
    /// Judges the recording under way. An answer that is repeated, or that nobody asked for, is dropped.
    void gotChildScroe(float score);
    void nodeMove();
    void nodeRecover();

    std::string itemText() const { return reading::wordOf(items_[current_]); }
    std::string itemAudio() const { return data().audioOf(items_[current_]); }
    float boxScale() const { return 1.4F * fit(); }
    /// The middle of the free space left of the box.
    float sideX() const { return (width() - box_->width() * boxScale()) / 4; }

    std::vector<std::string> items_;
    std::size_t current_ = 0;
    std::optional<Drag> drag_;
    bool awaitsScore_ = false;

    Ref<NinePatch> progressFill_;
    Ref<Node> swing_;
    Ref<Node> boxHolder_;
    Ref<Sprite> box_;
    Ref<Sprite> picture_;
    Ref<Label> caption_;
    Ref<Label> leftWord_;
    Ref<Label> rightWord_;
    Ref<GameMicrophone> microphone_;
    Ref<Sprite> face_;
};

}  // namespace zorbi
