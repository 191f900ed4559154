/*
 * Opens read-aloud items that each have one fault and expects the error box at set-up, with the
 * source name and message belonging to that kind of item. The table in badItems feeds a single
 * parameterized test, so a new fault needs only a new row.
 */
#include "ReadAloudRun.h"

namespace {

using namespace testing_support;
using namespace engine;
using Items = ReadAloudRun;

// The last member has a default because the same message serves nearly every kind of item; a row
// names its own only where it differs.
struct BadItem {
    const char* fault;
    const char* file;
    ValueMap item;
    const char* message = "initView() error!";
};

std::vector<BadItem> badItems() {
    constexpr const char* kWords = "QJSC_LookSelectWordAndRead.cpp";
    constexpr const char* kPictures = "QJSC_ListenSelectPictureAndRecord.cpp";
    constexpr const char* kSelectError = "initSelectView() error!";
    constexpr const char* kWord = "QJSC_PhonicsWord.cpp";
    constexpr const char* kSentence = "QJSC_PhonicSentence.cpp";
    // Some rows drop a key and others keep it with content that cannot work. NoRightWord, for
    // example, names "pig" as the answer, and AGapWithoutATile has two gaps, "_" and "__", to be
    // filled.
    return {
        {"NoShowword", "QJSC_ReadSentence.cpp", without(Items::readSentence(), "showword")},
        {"NoIsWord", kWords, without(Items::chooseWord(), "isWord")},
        {"NoReadText", kWords, without(Items::chooseWord(), "readtext")},
        {"NoRightWord", kWords, Items::chooseWord({{"right", "pig"}})},
        {"ThreeWords", kWords, Items::chooseWord({{"text", ValueList{"cat", "dog", "pig"}}})},
        {"NoReadImage", kPictures, without(Items::choosePicture(), "readimage"), kSelectError},
        {"NoRightPicture", kPictures, Items::choosePicture({{"rightimage", "pig.png"}}), kSelectError},
        {"NoRecordText", kWord, without(Items::phonicsWord(), "recordtext")},
        {"NoWrongOption", kWord, Items::phonicsWord({{"wrongoption", ValueList{}}})},
        {"NoMissingPiece", kWord, Items::phonicsWord({{"words", ValueList{}}})},
        {"NoIsPlay", kSentence, without(Items::phonicsSentence(), "isplay")},
        {"NoGap", kSentence, Items::phonicsSentence({{"showtext", "my cat"}, {"options", ValueList{}}})},
        {"AGapWithoutATile", kSentence, Items::phonicsSentence({{"showtext", "_y c__"}})},
        {"FiveLines", kSentence, Items::phonicsSentence({{"showtext", "__ " + std::string(60, 'm')}})},
    };
}

class BadReadAloudItem : public ReadAloudRun, public testing::WithParamInterface<BadItem> {};

// The fault doubles as the test's name, so it must be unique and made up of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, BadReadAloudItem, testing::ValuesIn(badItems()),
                         [](const auto& bad) { return bad.param.fault; });

TEST_P(BadReadAloudItem, EndsInTheErrorBoxAtSetUp) {
    open({GetParam().item});
    expectErrorAndLeave(GetParam().file, "init", GetParam().message);
}

}  // namespace
