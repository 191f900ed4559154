/*
 * Turns the style name of a paper's entry into the function that makes its page, so callers need
 * not know the page classes. The table is constant, and names must match exactly, including case.
 */
#include "QJ_201802NewExercise/StyleTable.h"

#include <map>

#include "QJ_201802NewExercise/QJ_1802LHGuide.h"
#include "QJ_201802NewExercise/QJ_1802LHImgWordBlank.h"
#include "QJ_201802NewExercise/QJ_1802LHImgWordSpeak.h"
#include "QJ_201802NewExercise/QJ_1802LHLookWordSelectWord.h"
#include "QJ_201802NewExercise/QJ_1802LHSpellWord.h"
#include "QJ_201802NewExercise/QJ_1802LHTintage.h"
#include "QJ_201802NewExercise/QJ_1802LHWordBlank.h"
#include "QJ_201802NewExercise/QJ_1802LHWordImg.h"

namespace zorbi {

namespace {

// Gives all the pages one function signature, with the result converted to Ref<Node>, so that
// their addresses fit in one table.
template <class Page>
Ref<Node> create() {
    return Page::create();
}

// The keys are views that do not own their text, so a new key must outlive the map, as a literal
// does.
const std::map<std::string_view, PageFactory> kStyles = {
    {kGuideStyle, create<QJ_1802LHGuide>},
    {"QJ_1802LHTintage", create<QJ_1802LHTintage>},
    {"ListenLookFill", create<QJ_1802LHImgWordBlank>},
    {"ListenSelectPicture", create<QJ_1802LHWordImg>},
    {"LookWordFill", create<QJ_1802LHWordBlank>},
    {"SpellWord", create<QJ_1802LHSpellWord>},
    {"PicDuologue", create<QJ_1802LHImgWordSpeak>},
    {"LookWordSelectWord", create<QJ_1802LHLookWordSelectWord>},
};

}  // namespace

PageFactory findPageFactory(std::string_view style) {
    const auto found = kStyles.find(style);
    return found == kStyles.end() ? nullptr : found->second;
}

}  // namespace zorbi
