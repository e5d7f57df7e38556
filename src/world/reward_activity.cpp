/*
 * Turns a step's base amount into gold for the quest level.
 */
#include "world/reward_activity.h"

#include "frame/constants.h"

namespace emberlore {

int RewardActivity::AdjustedAmount(int level) const {
    return Constants::GetScaledGoldRounded(amount, level);
}

}  // namespace emberlore
