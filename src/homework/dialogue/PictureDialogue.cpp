/*
 * Drives several kinds of picture chat from one table: the record id given to the constructor
 * picks a row, which configures the base class and is kept by reference for later decisions. The
 * question's parts are read first, with as many fields as the row's casting needs. For each line
 * the casting then settles whether it is the child's, and from that follow its star, its picture
 * and whether its words are hidden behind a blank. The text for the scorer is chosen separately,
 * with a special rule for lines of one word.
 */
#include "homework/dialogue/PictureDialogue.h"

#include <stdexcept>
#include <vector>

#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

// Settles three things at once: which lines earn stars, which fields of the question are read, and
// how a speaker's number maps to a picture.
enum class Casting {
    /// The child is speaker 1, and "headimage" begins with speaker 2.
    ChildAndOthers,
    /// Every line is the child's own.
    ChildAlone,
    /// The child reads every line, under its speaker's picture.
    ChildReadsAll,
};

/// What the scorer is given of a line of one word.
enum class ScoredWord { UpToFullStop, UpToFullStopInSmallLetters, AsWritten };

// Compared with a line's speaker only under ChildAndOthers; the other castings count each line as
// the child's whatever its number.
constexpr int kChildsNumber = 1;
constexpr const char* kLongBlank = "______________________.";

}  // namespace

// One row of the table. The base class takes `turns` and `chat`; the remaining fields are used
// only by the methods below.
struct PictureDialogue::Rules {
    TurnStyle turns;
    ChatStyle chat;
    Casting casting;
    /// What hides the child's words in a small bubble. A kind without one shows the words.
    const char* shortBlank = nullptr;
    ScoredWord scoredWord = ScoredWord::UpToFullStop;
};

namespace {

// Each dialogue keeps a reference to its row, so the table must not change while one is alive. The
// search stops at the first match, so a second row with the same id would never be used.
const std::vector<PictureDialogue::Rules> kRules = {
    {.turns = {.recordId = RecordID::PicDuologue, .noVoiceHidesMicrophone = true},
     .chat = {.bubbles = {.smallUpTo = 8, .singleUpTo = 22, .columns = std::nullopt},
              .laterCardY = 34.5F,
              .hush = ChatLayer::Hush::AsTheRecorderStarts},
     .casting = Casting::ChildAndOthers,
     .shortBlank = "_______."},

    {.turns = {.recordId = RecordID::PicSpeak},
     .chat = {.bubbles = {.smallUpTo = 8, .singleUpTo = 22, .columns = 27}, .scorerFirst = true},
     .casting = Casting::ChildAlone,
     .shortBlank = "______."},

    {.turns = {.recordId = RecordID::PicWordDuologue},
     .casting = Casting::ChildAndOthers,
     .scoredWord = ScoredWord::UpToFullStopInSmallLetters},

    {.turns = {.recordId = RecordID::PicWordSpeak},
     .chat = {.scorerFirst = true},
     .casting = Casting::ChildAlone,
     .scoredWord = ScoredWord::AsWritten},

    {.turns = {.recordId = RecordID::DuologueAndRead},
     .chat = {.repeatsAfterModel = true, .hush = ChatLayer::Hush::AtTheTap},
     .casting = Casting::ChildReadsAll},
};

// Returns the row itself and not a copy, since the caller stores the reference. A kind without a
// row throws before its page is built.
const PictureDialogue::Rules& rulesOf(RecordID kind) {
    for (const PictureDialogue::Rules& rules : kRules) {
        if (rules.turns.recordId == kind) return rules;
    }
    throw std::invalid_argument("no picture dialogue has this record id");
}

/// The number of the speaker whose picture comes first in "headimage".
int firstPictured(Casting casting) { return casting == Casting::ChildAndOthers ? kChildsNumber + 1 : 1; }

}  // namespace

PictureDialogue::PictureDialogue(RecordID kind) : PictureDialogue(rulesOf(kind)) {}
PictureDialogue::PictureDialogue(const Rules& rules) : ChatLayer(rules.turns, rules.chat), rules_(rules) {}

// Children who speak alone need no head fields, because avatar() gives none for that casting.
std::vector<DialoguePart> PictureDialogue::readParts(const ValueMap& question) {
    if (rules_.casting == Casting::ChildAlone) return readDialogue(question, {.headtext = true});

    std::vector<DialoguePart> all = readDialogue(question, {.headimage = true, .headtag = true, .headtext = true});
    // Under ChildAndOthers the child has a number but no picture, so the limit grows by one: three
    // pictures give 1 + 3 = 4. Under ChildReadsAll it is 0 + 3 = 3.
    const auto unpictured = static_cast<std::size_t>(firstPictured(rules_.casting) - 1);
    for (const DialoguePart& each : all) requireKnownSpeakers(each, unpictured + each.speakerPictures.size());
    return all;
}

// Counts over all parts in one go, so the parts must have been read. Under ChildAndOthers, lines
// by speakers 1, 2 and 1 add two stars.
void PictureDialogue::addStarSlots() {
    for (const DialoguePart& each : parts()) {
        for (const DialogueLine& spoken : each.lines) {
            if (isChilds(spoken)) allStarCountAdding(1);
        }
    }
}

bool PictureDialogue::isChilds(const DialogueLine& spoken) const {
    return rules_.casting != Casting::ChildAndOthers || spoken.speaker == kChildsNumber;
}

SpeakerCard::Content PictureDialogue::cardContent() const {
    return {.avatar = avatar(), .isChilds = isChilds(line()), .words = line().text, .prompt = prompt()};
}

// Under ChildAndOthers speaker 2 gives index 0, the first picture, and the child gives 1 - 2 = -1,
// which means no file. SpeakerCard answers a missing avatar with the child's own photo.
std::optional<std::string> PictureDialogue::avatar() const {
    const int index = line().speaker - firstPictured(rules_.casting);
    if (rules_.casting == Casting::ChildAlone || index < 0) return std::nullopt;
    return PersonalApi::getGamePath(part().speakerPictures.at(static_cast<std::size_t>(index)));
}

// A missing "showtext" and the text "null" are treated alike: both lead to a blank chosen by the
// length of the line.
std::optional<std::string> PictureDialogue::prompt() const {
    if (!rules_.shortBlank || !isChilds(line())) return std::nullopt;
    // An empty "showtext" is meant: it leaves the bubble empty.
    if (line().shownText.value_or("null") != "null") return line().shownText;
    return line().text.size() <= rules_.chat.bubbles.smallUpTo ? rules_.shortBlank : kLongBlank;
}

void PictureDialogue::prepareScorer() const {
    const std::string& text = line().text;
    if (!isSingleWord(text)) return setLineToScore(text);
    // Each case returns, and nothing follows the switch. A new value of ScoredWord needs its own
    // case, or the scorer would be given no text.
    switch (rules_.scoredWord) {
        case ScoredWord::UpToFullStop:
            return setLineToScore(text);
        case ScoredWord::UpToFullStopInSmallLetters:
            return setLineToScore(inSmallLetters(text));
        case ScoredWord::AsWritten:
            return QJInterface::sbc_InitRecordValue(true, text);
    }
}

}  // namespace zorbi
