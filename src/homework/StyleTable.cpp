/*
 * Maps the style name of a question to the factory that builds its page and to the way its
 * possible stars are counted. The kinds' factories differ in their parameters, so two function
 * templates, `page` and `letterPage`, bring them to one signature of question and delay that the
 * table can hold. `findPageKind` is the way in: it hands out a whole row, and the caller then uses
 * that row's factory. A new kind needs its header included here and a row in the table.
 */
#include "homework/StyleTable.h"

#include <algorithm>
#include <vector>

#include "homework/choice/QJSC_ListenLookActionSelectPic.h"
#include "homework/choice/QJSC_ListenLookFill.h"
#include "homework/choice/QJSC_ListenSelectPicture.h"
#include "homework/choice/QJSC_ListenSelectWord.h"
#include "homework/choice/QJSC_LookPicWordFill.h"
#include "homework/choice/QJSC_LookSelectWord.h"
#include "homework/choice/QJSC_LookWordFill.h"
#include "homework/choice/QJSC_LookWordSelectPicture.h"
#include "homework/choice/QJSC_LookWordSelectWord.h"
#include "homework/dialogue/QJSC_DuologueAndRead.h"
#include "homework/dialogue/QJSC_PicDuologue.h"
#include "homework/dialogue/QJSC_PicSpeak.h"
#include "homework/dialogue/QJSC_PicWordDuologue.h"
#include "homework/dialogue/QJSC_PicWordSpeak.h"
#include "homework/dialogue/QJSC_RepeatLayer.h"
#include "homework/letters/WriteLettersFather.h"
#include "homework/pages/QJSC_LeadLayer.h"
#include "homework/pages/QJSC_ListeningLayer.h"
#include "homework/pages/QJSC_LookAndListen.h"
#include "homework/pages/QJSC_VideoLayer.h"
#include "homework/readaloud/QJSC_ListenSelectPictureAndRecord.h"
#include "homework/readaloud/QJSC_LookSelectWordAndRead.h"
#include "homework/readaloud/QJSC_PhonicSentence.h"
#include "homework/readaloud/QJSC_PhonicsWord.h"
#include "homework/readaloud/QJSC_ReadSentence.h"
#include "homework/roleplay/QJSC_SelectRole.h"
#include "homework/song/songs.h"
#include "homework/spelling/QJSC_SpellSentence.h"
#include "homework/spelling/QJSC_SpellWord.h"

namespace zorbi {
namespace {

using enum StarsPossible;

/// `extra` is what the kind's factory takes after the delay.
template <class Kind, auto... extra>
Ref<QJ_HWBaseLayer> page(const ValueMap& question, float delay) {
    // With no `extra` the pack vanishes and the call is `createLayer(question, delay)`. The
    // "RoleRepeat" row passes `RolePlayKind::Repeat` as a third argument, which is how three rows
    // can share `QJSC_SelectRole`.
    return Kind::createLayer(question, delay, extra...);
}

// `WriteLettersFather` takes its flag between the question and the delay, where `page` cannot put
// it. "ShowLetterOrder" thus calls `createLayer(question, true, delay)`, and "WriteLetterOrder"
// the same with false.
template <bool demonstrateFirst>
Ref<QJ_HWBaseLayer> letterPage(const ValueMap& question, float delay) {
    return WriteLettersFather::createLayer(question, demonstrateFirst, delay);
}

// The names are keys that have to equal the style in the question data letter for letter,
// "PhonicsScentence" included, and they need not match the class: "LookListenSelectWord" opens
// `QJSC_LookSelectWord`. Keep them unique, since the first match wins. The table is filled during
// static initialisation, so the initialiser of a global in another source file must not search it.
const std::vector<PageKind> kPageKinds = {
    // To watch and listen to
    {style::kLead, page<QJSC_LeadLayer>, ItsOwnCount},
    {"Listening", page<QJSC_ListeningLayer>, One},
    {"LookAndListen", page<QJSC_LookAndListen>, One},
    {style::kSong, page<FunSongs>, One},
    {"Video", page<QJSC_VideoLayer>, One},

    // Choice
    {"ListenSelectPicture", page<QJSC_ListenSelectPicture>, One},
    {"ListenSelectWord", page<QJSC_ListenSelectWord>, One},
    {"LookListenSelectWord", page<QJSC_LookSelectWord>, One},
    {"ListenLookFill", page<QJSC_ListenLookFill>, One},
    {"LookPicWordFill", page<QJSC_LookPicWordFill>, One},
    {"LookWordFill", page<QJSC_LookWordFill>, One},
    {"LookWordSelectPicture", page<QJSC_LookWordSelectPicture>, One},
    {"LookWordSelectWord", page<QJSC_LookWordSelectWord>, One},
    {"ListenLookActionSelect", page<QJSC_ListenLookActionSelectPic>, One},

    // Read aloud
    {"ReadSentence", page<QJSC_ReadSentence>, One},
    {"LookListenSelectWordAndRead", page<QJSC_LookSelectWordAndRead>, One},
    {"ListenSelectPicAndRead", page<QJSC_ListenSelectPictureAndRecord>, One},
    {"PhonicsWord", page<QJSC_PhonicsWord>, One},
    {"PhonicsScentence", page<QJSC_PhonicSentence>, One},

    // Dialogue
    {"DuologueAndRead", page<QJSC_DuologueAndRead>, ItsOwnCount},
    {"PicDuologue", page<QJSC_PicDuologue>, ItsOwnCount},
    {"PicSpeak", page<QJSC_PicSpeak>, ItsOwnCount},
    {"PicWordDuologue", page<QJSC_PicWordDuologue>, ItsOwnCount},
    {"PicWordSpeak", page<QJSC_PicWordSpeak>, ItsOwnCount},
    {"Repeat", page<QJSC_RepeatLayer>, ItsOwnCount},

    // Role-play
    {"RoleRepeat", page<QJSC_SelectRole, RolePlayKind::Repeat>, ItsOwnCount},
    {"RoleSelfRead", page<QJSC_SelectRole, RolePlayKind::SelfRead>, ItsOwnCount},
    {"RoleMakeSentence", page<QJSC_SelectRole, RolePlayKind::MakeSentence>, ItsOwnCount},

    // Spelling
    {"SpellSentence", page<QJSC_SpellSentence>, One},
    {"SpellWord", page<QJSC_SpellWord>, One},

    // Letter tracing
    {"ShowLetterOrder", letterPage<true>, ItsOwnCount},
    {"WriteLetterOrder", letterPage<false>, ItsOwnCount},
};

}  // namespace

// Null for a style without a row, so check before use. Otherwise the pointer leads into the table,
// which is constant and lasts as long as the program; the caller does not own it.
const PageKind* findPageKind(std::string_view style) {
    // The comparison is exact, also in upper and lower case: "video" does not find "Video".
    const auto kind =
        std::find_if(kPageKinds.begin(), kPageKinds.end(), [style](const PageKind& row) { return row.style == style; });
    // The end has to be ruled out first, as it may not be dereferenced; `&*` then turns the
    // iterator into a plain pointer.
    return kind == kPageKinds.end() ? nullptr : &*kind;
}

}  // namespace zorbi
