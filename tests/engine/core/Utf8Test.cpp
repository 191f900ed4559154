#include <gmock/gmock.h>

#include "engine/core/Utf8.h"

using namespace engine;

TEST(Utf8, CharactersOfEveryLengthRoundTrip) {
    const std::string text = "aé猫😺";
    EXPECT_TRUE(utf8::isValid(text));
    EXPECT_EQ(utf8::decode(text), U"aé猫😺");
    EXPECT_THAT(utf8::split(text), testing::ElementsAre("a", "é", "猫", "😺"));
}

TEST(Utf8, EachStrayByteBecomesOneReplacementAndTheRestSurvives) {
    // A lone follower, a cut character, an overlong one, a surrogate and one beyond the last.
    for (const std::string bad : {"\x80", "\xE7\x8C", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(utf8::isValid(bad));
        EXPECT_EQ(utf8::decode(bad + "z"), std::u32string(bad.size(), U'\uFFFD') + U'z');
    }
}
