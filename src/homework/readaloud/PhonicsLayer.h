#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "homework/speech/ReadPhase.h"
#include "shared/Clips.h"

namespace zorbi {

/// The child fills gaps by tapping tiles, and then reads the whole aloud. A wrong tile only wiggles.
class PhonicsLayer : public QJ_HWBaseLayer, public ReadPhase {
protected:
    struct Tile {
        Ref<Sprite> board;
        std::string text;
        std::string sound;
    };
    struct TileLook {
        /// The boards are numbered by the letters that they hold; longer texts share this one.
        std::size_t largestBoard;
        float textScale = 1;
    };
    struct Pop {
        float swell;
        float upTime;
        float downTime;
    };
    static constexpr Pop kTextPop{.swell = 1.2F, .upTime = 0.5F, .downTime = 0.5F};
    static constexpr float kFontSize = 66;

    /// `channel` is the one for the opening clip and the model.
    PhonicsLayer(RecordID id, Channel channel)
        : ReadPhase(static_cast<QJ_HWBaseLayer&>(*this)), id_(id), channel_(channel) {}

    // Building.

    /// Adds the word or sentence and the tiles. Returns the text that the reading is scored against.
    virtual std::string buildSpelling(const ValueMap& question, bool firstStyle) = 0;
    static Ref<Label> greyText(const std::string& text);
    /// Side by side by their unscaled widths, in the middle of the screen.
    static void layOutRow(std::span<const Ref<Node>> nodes, float y, float gap = 0);
    Ref<Sprite> addTile(const Value& text, const Value& sound, const TileLook& look);
    /// Puts the tiles in a row in random order, `spacing` from middle to middle if the screen has room for that.
    /// Where it has not, they close up, and then shrink.
    void dealTiles(float yPercent, float spacing);

    // The steps.

    /// The text of the tile that is right now; null when no gap is open.
    virtual const std::string* wantedText() const = 0;
    /// Plays the tapped tile's sound.
    virtual void soundTile(const std::string& sound) { audio::playEffect(sound); }
    /// Takes the right tile, by now only its text, to its gap once `wait` is over. Taps are held until `allowTaps`.
    virtual void fillGap(Node& tile, float wait) = 0;
    void allowTaps() { touchAllowed_ = true; }
    static void fadeMarker(Node& marker, float wait);
    /// Shows the node and lets it swell for a moment.
    static void popUp(Node& node, const Pop& pop);
    /// Takes the tiles and `row` away and plays the model; the reading follows. `readText` may be null.
    void showWhole(const std::vector<Ref<Node>>& row, Label* readText);
    void silenceModel() final;

private:
    void initView(const ValueMap& question) final;
    void beginQuestion() final;
    void playQuestionAudio();
    void onTouch(Vec2 point) final;
    void tapTile(Vec2 point);
    void finishedSpell(Label* readText);
    void initRecordLayer(Label* readText);
    void replayModel() final { startClip(modelAudio_, channel_); }

    RecordID id_;
    Channel channel_;
    /// Empty for none.
    std::string openingClip_;
    std::string modelAudio_;
    std::string referenceText_;
    bool opensWithModel_ = false;
    Ref<Sprite> picture_;
    std::vector<Tile> tiles_;
    std::vector<Ref<Node>> placedTiles_;
    bool touchAllowed_ = false;
    bool spellFinished_ = false;
};

}  // namespace zorbi
