#pragma once

#include <string>
#include <vector>

#include "homework/readaloud/PhonicsLayer.h"

namespace zorbi {

/// The gaps of a sentence are filled from left to right: one gap from a choice of two tiles, or each gap from a tile
/// of its own.
class QJSC_PhonicSentence final : public PhonicsLayer,
                                  public LiveRecorder<QJSC_PhonicSentence, RecordID::PhonicSentence> {
public:
    static Ref<QJSC_PhonicSentence> createLayer(const ValueMap& question, float delay);
    QJSC_PhonicSentence() : PhonicsLayer(kRecordID, Channel::Music) {}

private:
    std::string buildSpelling(const ValueMap& question, bool firstStyle) override;
    void addPieces(const std::string& text);
    void addWordChoice(const Value& options);
    void addLetterTiles(const ValueMap& question);

    const std::string* wantedText() const override;
    void fillGap(Node& tile, float wait) override;
    void continueGame();
    void countGap();
    void reveal();

    Ref<Label> sentence_;
    std::vector<Ref<Node>> pieces_;
    std::vector<Ref<Node>> markers_;
    /// One for each marker.
    std::vector<std::string> answers_;
    std::vector<std::string> letterSounds_;
    std::size_t filled_ = 0;
};

}  // namespace zorbi
