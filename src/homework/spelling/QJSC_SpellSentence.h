/*
 * Fills in what a spelling page needs to know about sentences: which boards and places to build,
 * which board fits a place, and what is heard. `initView` reads the question into `sentence_`,
 * which the later steps draw on.
 */
#pragma once

#include "homework/spelling/SpellingPage.h"

namespace zorbi {

/// Builds a sentence from word boards.
class QJSC_SpellSentence : public SpellingPage, public LiveRecorder<QJSC_SpellSentence, RecordID::SpellSentence> {
public:
    static Ref<QJSC_SpellSentence> createLayer(const ValueMap& question, float delay);
    QJSC_SpellSentence();

private:
    void initView(const ValueMap& question) override;
    void addSlots();
    void addUnderlines();
    void addPromptRows();

    float playQuestionAudio() override;
    bool belongsAt(const Node& board, std::size_t place) const override;
    ActionPtr land(Node& board, std::size_t place) override;
    float flightTime() const override;
    void announceAnswer() override;
    void silenceModel() override;

    SentenceItem sentence_;
};

}  // namespace zorbi
