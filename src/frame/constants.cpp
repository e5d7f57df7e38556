/*
 * Computes gold, penalties and level scaling in floating point and turns each result into an int
 * through SaturateToInt.
 */
#include "frame/constants.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"

namespace emberlore {
namespace {

using engine::SaturateToInt;

constexpr double kGoldGrowth = 1.25;
constexpr double kLevelsPerGoldGrowth = 8.5;
constexpr int kLargestUnscaledGold = 10;
constexpr int kRoundGold = 25;
constexpr double kPunishedShare = 0.07;

}  // namespace

int Constants::GetScaledGold(double amount, int level) {
    // Grows by a quarter every 8.5 levels: 100 gold at level 17 is 156.25, which becomes 157.
    return SaturateToInt(std::ceil(std::pow(kGoldGrowth, level / kLevelsPerGoldGrowth) * amount));
}

int Constants::GetScaledGoldRounded(int amount, int level) {
    const int scaled = amount <= kLargestUnscaledGold ? amount : GetScaledGold(amount, level);
    if (amount % kRoundGold != 0) return scaled;
    // Whole division drops the rest: 100 at level 17 goes from 157 to 150. The result is at least
    // 1, even for an amount of 0.
    return std::max(scaled / kRoundGold * kRoundGold, 1);
}

int Constants::GetGoldPunishment(int total) {
    return SaturateToInt(total * kPunishedShare);
}

// Single precision on purpose: the game is balanced on exactly these values.
int Constants::GetScaleFromLevel(float level, float multiplicator) {
    // At level 0 the bracket is 1.5, so a multiplicator of 10 gives 15.
    return SaturateToInt(std::floor((level / 3.0f + 2.5f * std::pow(1.043f, level) - 1.0f) * multiplicator));
}

int Constants::GetScaleWithMax(float level, float multiplicator) {
    if (level <= MAX_SCALE_LEVEL) return GetScaleFromLevel(level, multiplicator);
    const int atMax = GetScaleFromLevel(MAX_SCALE_LEVEL, multiplicator);
    // The growth from level 60 to 61 is repeated for each level above, so level 70 adds ten steps.
    const int step = GetScaleFromLevel(MAX_SCALE_LEVEL + 1, multiplicator) - atMax;
    return SaturateToInt(static_cast<float>(atMax) + (level - MAX_SCALE_LEVEL) * static_cast<float>(step));
}

}  // namespace emberlore
