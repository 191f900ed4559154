#pragma once

#include <vector>

#include "QJ_201802NewExercise/TestItem.h"
#include "QJ_201802NewExercise/WordRow.h"

namespace zorbi {

/// "SpellWord": fill the gaps of a word from letter tiles. The replay button takes all tiles back.
class QJ_1802LHSpellWord final : public TestItem {
public:
    static Ref<QJ_1802LHSpellWord> create();

private:
    Common getInfo(const ValueMap& keys) override;
    void readWord(const ValueMap& keys);
    void initSpr() override;
    void exampleFunc() override;
    void touchBegan(Vec2 point) override;
    void exampleTouchBegan(Vec2 point) override;
    void rePlayCallBack() override;
    bool hasAnswer() const override { return row_->isComplete(); }
    void checkedTooEarly() override;
    bool judge() override;
    bool closesWhileJudging() const override { return true; }
    void checkCallBack() override;

    void addMissLetter(std::size_t index);
    /// The tile that the example places next. Null when there is none.
    LetterTile* findRightItem();
    void jumpUp(LetterTile& tile);
    void jumpDown(Gap& gap);
    void tileLanded();

    std::string imagePath_;
    std::string wordText_;
    int kind_ = 0;
    std::vector<WordPart> parts_;
    std::vector<std::string> answerLetters_;  ///< One for each gap.
    std::vector<std::string> tileLetters_;

    Ref<WordRow> row_;
    std::vector<Ref<LetterTile>> tiles_;
    LetterTile* exampleTarget_ = nullptr;
    std::size_t exampleStep_ = 0;
};

}  // namespace zorbi
