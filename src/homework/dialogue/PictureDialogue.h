#pragma once

#include "homework/dialogue/ChatLayer.h"

namespace zorbi {

/// The five chats under a picture, whose differences are one table. A kind is known by its record id.
class PictureDialogue : public ChatLayer {
public:
    struct Rules;

protected:
    explicit PictureDialogue(RecordID kind);

private:
    explicit PictureDialogue(const Rules& rules);

    std::vector<DialoguePart> readParts(const ValueMap& question) override;
    SpeakerCard::Content cardContent() const override;
    void addStarSlots() override;
    void prepareScorer() const override;

    bool isChilds(const DialogueLine& spoken) const;
    std::optional<std::string> avatar() const;
    std::optional<std::string> prompt() const;

    const Rules& rules_;
};

}  // namespace zorbi
