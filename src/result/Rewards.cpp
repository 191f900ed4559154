#include "result/Rewards.h"

#include <cmath>

namespace zorbi {
namespace {

constexpr int kBonusModel = 1;
/// Beyond this, or as no number at all, a sum would not survive being turned into an int.
constexpr float kLargestSum = 1e9F;

constexpr Medal kGold{"gold.png", "Ex.png", "gamePublic/audio/excellent.mp3", "jinpai.png"};
constexpr Medal kSilver{"silver.png", "good.png", "gamePublic/audio/good.mp3", "yinpai.png"};
constexpr Medal kCopper{"copper.png", "try_harder.png", "gamePublic/audio/well_done.mp3", "tongpai.png"};

}  // namespace

int coinsFor(int stars, int model, float bonusFactor) {
    if (model != kBonusModel) return stars;
    // In single precision, like the factor: in double, 5 stars at 1.4F fall just short of 12.
    const auto base = static_cast<float>(stars);
    const float sum = base + base * bonusFactor;
    return (std::abs(sum) < kLargestSum ? static_cast<int>(sum) : stars) / 2;
}

std::optional<Medal> medalFor(int earned, int possible) {
    if (earned <= 0 && possible <= 0) return std::nullopt;
    // In whole numbers, so that 9 of 10 is exactly 90 %.
    const auto reaches = [=](long long tenths) { return 10LL * earned >= tenths * possible; };
    if (reaches(9)) return kGold;
    return reaches(6) ? kSilver : kCopper;
}

}  // namespace zorbi
