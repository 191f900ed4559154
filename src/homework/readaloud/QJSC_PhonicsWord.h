#pragma once

#include <string>
#include <vector>

#include "homework/readaloud/Gaps.h"
#include "homework/readaloud/PhonicsLayer.h"

namespace zorbi {

/// One of two tiles completes a word, which is drawn with letter pictures on writing lines or as plain text.
class QJSC_PhonicsWord final : public PhonicsLayer, public LiveRecorder<QJSC_PhonicsWord, RecordID::PhonicsWord> {
public:
    static Ref<QJSC_PhonicsWord> createLayer(const ValueMap& question, float delay);
    QJSC_PhonicsWord() : PhonicsLayer(kRecordID, Channel::Effect) {}

    /// The folder of a piece's picture.
    static std::string getWordPath(const std::string& piece);

private:
    std::string buildSpelling(const ValueMap& question, bool firstStyle) override;
    void addRow(const std::vector<RowItem>& items);
    void addHiddenLetters(const std::vector<WordPiece>& pieces, float y);

    const std::string* wantedText() const override { return &answer_; }
    void soundTile(const std::string& sound) override;
    void fillGap(Node& tile, float wait) override;
    void continueGame();
    void shakeReadText() override;

    bool pictureStyle_ = false;
    std::string answer_;
    std::vector<Ref<Node>> row_;
    std::vector<Ref<Node>> markers_;
    /// Hidden until the gap is filled: a picture for each piece, or one label.
    std::vector<Ref<Node>> fullWord_;
};

}  // namespace zorbi
