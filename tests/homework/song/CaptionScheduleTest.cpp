/*
 * Checks how a CaptionSchedule fills in open-ended durations and hands out captions as they fall
 * due.
 */
#include <gtest/gtest.h>

#include "homework/song/CaptionSchedule.h"

namespace {

using engine::Value;
using zorbi::CaptionSchedule;

Value line(const Value& start, const Value& duration) {
    return engine::ValueMap{{"beganTime", start}, {"continueTime", duration}, {"caption", "la"}, {"keyword", ""}};
}

TEST(CaptionSchedule, MinusOneLastsUntilTheNextCaption) {
    const CaptionSchedule schedule({line("1.5", "-1"), line(4, 0.5), line(6, -1)});
    // 4 - 1.5 = 2.5, with the start read from a string. The last caption has no successor and
    // keeps its -1.
    EXPECT_EQ(schedule.captions()[0].duration, 2.5);
    EXPECT_EQ(schedule.captions()[1].duration, 0.5);
    EXPECT_EQ(schedule.captions()[2].duration, -1);
}

TEST(CaptionSchedule, CaptionsComeInListOrderAndOneAtATime) {
    CaptionSchedule schedule({line(2, 1), line(1, 1)});
    // The second caption is due at 1 but has to wait behind the first.
    EXPECT_EQ(schedule.takeDue(1.9F), std::nullopt);
    EXPECT_EQ(schedule.takeDue(2), 0U);
    EXPECT_EQ(schedule.takeDue(2), 1U);
    EXPECT_EQ(schedule.takeDue(9), std::nullopt);
}

}  // namespace
