/*
 * Checks the coin and medal calculations against small tables that include a factor that is no
 * number and a total of zero.
 */
#include "result/Rewards.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorbi {
namespace {

TEST(Rewards, CoinsAreTheStarsExceptInModelOne) {
    struct Case {
        int stars;
        int model;
        float factor;
        int coins;
    };
    // In model 1 the results fit the mean of the stars and the stars times the factor, fraction
    // dropped: 7 at 0.5 gives 5.25, so 5. Model 2 ignores its factor of 3.
    for (const Case& c : {Case{7, 1, 1, 7}, Case{7, 1, 0.5F, 5}, Case{5, 1, 0.3F, 3}, Case{5, 1, 1.4F, 6},
                          Case{7, 2, 3, 7}, Case{8, 1, std::numeric_limits<float>::quiet_NaN(), 4}}) {
        EXPECT_EQ(coinsFor(c.stars, c.model, c.factor), c.coins) << c.stars << " stars at " << c.factor;
    }
}

TEST(Rewards, TheMedalGoesByTheShareOfStars) {
    struct Case {
        int earned;
        int possible;
        const char* frame;
    };
    // 90% earns gold, 60% still silver and 59% copper.
    for (const Case& c : {Case{9, 10, "gold.png"}, Case{89, 100, "silver.png"}, Case{6, 10, "silver.png"},
                          Case{59, 100, "copper.png"}, Case{0, 1, "copper.png"}, Case{2, 0, "gold.png"}}) {
        EXPECT_STREQ(medalFor(c.earned, c.possible).value().frame, c.frame) << c.earned << " of " << c.possible;
    }
    EXPECT_FALSE(medalFor(0, 0));
}

}  // namespace
}  // namespace zorbi
