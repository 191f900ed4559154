#pragma once

#include "homework/LightWrongSprite.h"
#include "homework/spelling/SpellingPage.h"

namespace zorbi {

/// Fills the gaps of a word from letter boards.
class QJSC_SpellWord : public SpellingPage, public LiveRecorder<QJSC_SpellWord, RecordID::SpellWord> {
public:
    static Ref<QJSC_SpellWord> createLayer(const ValueMap& question, float delay);
    QJSC_SpellWord();

private:
    void initView(const ValueMap& question) override;
    void addLetterRow(const WordItem& word);
    void addLetterBoard(const std::string& letter);

    float playQuestionAudio() override;
    bool belongsAt(const Node& board, std::size_t place) const override;
    ActionPtr land(Node& board, std::size_t place) override;
    float flightTime() const override;
    void silenceModel() override;
    /// Lights the hint sign instead.
    void shakeReadText() override;
    void onReadingTouch(Vec2 point) override;

    std::vector<std::string> missingLetters_;
    /// Null until a reading has failed.
    Ref<LightWrongSprite> hintSign_;
};

}  // namespace zorbi
