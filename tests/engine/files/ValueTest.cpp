/*
 * Checks how a Value reads back: plain ones convert between text, whole number, truth and float
 * without throwing, while a missing key, an index past the end or a read as the wrong container
 * throws.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/files/Value.h"

using namespace engine;

TEST(Value, PlainValuesConvertOnReading) {
    const struct {
        Value value;
        std::string text;
        int whole;
        bool truth;
    } cases[] = {
        {{}, "", 0, false},
        {0, "0", 0, false},
        {-2.75, "-2.75", -2, true},
        {3.0, "3", 3, true},
        {true, "true", 1, true},
        {"0", "0", 0, false},
        {"false", "false", 0, false},
        {" +12.5 cats", " +12.5 cats", 12, true},
        {"2e3", "2e3", 2, true},
        {"nan", "nan", 0, true},
        {"99999999999", "99999999999", INT_MAX, true},
        {-1e300, "-1e+300", INT_MIN, true},
        {std::nan(""), "nan", 0, true},
    };
    // Text counts by its leading number, so " +12.5 cats" is 12 and "2e3" is 2 as a whole number.
    // Numbers out of range stop at INT_MAX or INT_MIN, and nan is 0 yet true.
    for (const auto& [value, text, whole, truth] : cases) {
        EXPECT_EQ(value.asString(), text);
        EXPECT_EQ(value.asInt(), whole) << text;
        EXPECT_EQ(value.asBool(), truth) << text;
        EXPECT_TRUE(std::isfinite(value.asFloat())) << text;
    }
    EXPECT_EQ(Value("1.5s").asFloat(), 1.5F);
}

TEST(Value, StrictReadsThrow) {
    const Value map = ValueMap{{"list", ValueList{1}}};
    EXPECT_EQ(map.at("list").at(0).asInt(), 1);
    EXPECT_ANY_THROW(map.at("other"));
    EXPECT_ANY_THROW(map.at("list").at(1));
    EXPECT_ANY_THROW(map.at("list").asMap());
    EXPECT_ANY_THROW(map.asList());
    EXPECT_ANY_THROW(map.asString());
    EXPECT_ANY_THROW(map.asBool());
}
