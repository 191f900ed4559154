/*
 * Builds the label for the text to be read aloud: the line breaks are put in first, and the label
 * may still break inside a word, so the caller settles just the wording and font size.
 */
#include "homework/readaloud/ReadText.h"

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {

Ref<Label> makeReadText(const std::string& text, float fontSize) {
    constexpr int kLineLength = 36;
    return Label::create(PersonalApi::labelWrap(text, kLineLength), {.font = res::kHelveticaFont,
                                                                     .size = fontSize,
                                                                     .color = kTextGrey,
                                                                     .align = Align::Centre,
                                                                     .breaksInWords = true});
}

}  // namespace zorbi
