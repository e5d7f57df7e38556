#pragma once

namespace emberlore {

// The balance formulas that scale gold, experience and stats with a level. Results stop at the ends of int.
class Constants {
public:
    static constexpr int EXP_MULTIPLICATOR = 10;
    static constexpr int MAX_SCALE_LEVEL = 60;

    static int GetScaledGold(double amount, int level);
    // Small amounts are not scaled, and round ones stay round.
    static int GetScaledGoldRounded(int amount, int level);
    // The gold lost out of a total.
    static int GetGoldPunishment(int total);

    static int GetScaleFromLevel(float level, float multiplicator);
    // The same, but growing only linearly above MAX_SCALE_LEVEL.
    static int GetScaleWithMax(float level, float multiplicator);
};

}  // namespace emberlore
