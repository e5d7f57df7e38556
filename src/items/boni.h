#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "engine/platform/date_time.h"

namespace emberlore {

// A timed boost: from `date` (local time) for `duration` minutes. The empty boost starts at 0001-01-01 and
// lasts no time.
struct BoostBonus {
    engine::DateTime date;
    int duration = 0;  // minutes
    int value = 0;

    engine::DateTime ActiveUntil() const { return date + std::chrono::minutes(duration); }
    bool operator==(const BoostBonus&) const = default;

    void JsonMembers(engine::json::Members& members);
};

// What the hero bought from the merchants, stored under "playerBoni".
struct Boni {
    bool hasArmor = false;
    bool hasGoldArmor = false;
    int luckBonus = 0;
    int charismaBonus = 0;
    int weaponTrainingBonus = 0;
    int blessingBonus = 0;
    std::vector<BoostBonus> expBoosts;
    std::vector<BoostBonus> luckBoosts;
    int secondHitChances = 0;

    bool operator==(const Boni&) const = default;

    void JsonMembers(engine::json::Members& members);
    // Member by member: one that does not read keeps its default and is logged, and so is a boost that is
    // dropped, so that a purchase never writes a fresh record over every tier the player owns. Throws
    // JsonError only for a text that is no JSON object at all; null reads as a new record.
    static Boni ReadTolerantly(std::string_view text);

private:
    // Lists the members once, for both readers.
    template <class Visit>
    void VisitMembers(Visit&& visit) {
        visit("hasArmor", hasArmor);
        visit("hasGoldArmor", hasGoldArmor);
        visit("luckBonus", luckBonus);
        visit("charismaBonus", charismaBonus);
        visit("weaponTrainingBonus", weaponTrainingBonus);
        visit("blessingBonus", blessingBonus);
        visit("expBoosts", expBoosts);
        visit("luckBoosts", luckBoosts);
        visit("secondHitChances", secondHitChances);
    }
};

}  // namespace emberlore
