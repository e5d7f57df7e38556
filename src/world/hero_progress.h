#pragma once

#include <functional>
#include <string_view>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace emberlore {

// The hero's progression as the map needs it; a component of the game controller is one of these.
class HeroProgress {
public:
    using ShowExpLabel = std::function<void(int exp)>;

    // Raised once by each gain of experience, after its level-ups.
    static engine::Signal<>& ExpGained();

    virtual ~HeroProgress() = default;
    // The experience that leads out of a level.
    virtual int ExpToLeave(int level) const = 0;
    virtual bool IsTalentSkilled(std::string_view talentName) const = 0;
    // Hands over the gains that wait to be shown, oldest first, and forgets them.
    virtual void RemoveExpProgressAndShow(const ShowExpLabel& callback) = 0;
};

struct HeroProgressEvents {
    engine::Signal<> expGained;
};

inline engine::Signal<>& HeroProgress::ExpGained() {
    return engine::Service<HeroProgressEvents>().expGained;
}

}  // namespace emberlore
