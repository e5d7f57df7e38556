#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/figure/animator_controller.h"
#include "hero/combat/health_controller.h"

// Pieces for fight tests: an animation set whose events come at fixed times, and a record of every hit.
namespace testing_support {

// A file under tests/fixtures.
inline std::string FixturePath(const std::string& relative) {
    const char* root = std::getenv("EMBERLORE_FIXTURES");
    return std::string(root ? root : "tests/fixtures") + "/" + relative;
}

// tests/fixtures/Animators/TestFighter.json: the fighters' parameters, triggers and behaviours on clips
// without tracks, so a test knows to the frame when a hit lands.
struct TestFighterAnimations {
    static constexpr double kStartLength = 0.1;
    // Taunt, drink, die, dodge, fastAnim, each of the hero's moves other than the light attack, which deal
    // their kind ("fast", "hard", "strong", "bolt", "charge", "pommel", "power", "whirl", "finisher",
    // "treacherous") at kHitTime, and the enemies' own: beastLight "fast", beastHeavy "beastHard", beastJump
    // "beastJump", slime "slime" at kHitTime, fire "fire" at kHitTime with ApplySpecial after it, healing with
    // ApplySpecial at 0.1, 0.2 and 0.3 s.
    static constexpr double kActionLength = 0.5;
    static constexpr double kHitTime = 0.25;
    // normalAnim: "normal1", "normal2", "normal3" at kChainHits, CancelAttack after each of the first two.
    static constexpr double kNormalLength = 1.2;
    static constexpr double kChainHits[] = {0.25, 0.65, 1.05};
    static constexpr double kCancelTimes[] = {0.4, 0.8};
    static constexpr double kReactionLength = 0.3;  // damage, hard damage, staggering

    static std::shared_ptr<const engine::AnimatorController> Load() {
        const std::string path = FixturePath("Animators/TestFighter.json");
        std::ifstream file(path);
        if (!file) throw std::runtime_error("missing fixture " + path);
        std::stringstream text;
        text << file.rdbuf();
        return engine::AnimatorController::Parse(text.str());
    }
};

// Every hit one fighter sends another (HealthController::SendHit), with the defender's answer.
class HitRecorder {
public:
    struct Entry {
        const emberlore::HealthController* attacker;
        const emberlore::HealthController* defender;
        emberlore::HealthController::Hit hit;
        emberlore::HealthController::AttackReaction reaction;
        int defenderHealth;  // after the hit
    };

    HitRecorder()
        : connection_(emberlore::HealthController::HitSent().Connect(
              [this](emberlore::HealthController& attacker, emberlore::HealthController& defender,
                     const emberlore::HealthController::Hit& hit,
                     emberlore::HealthController::AttackReaction reaction) {
                  entries_.push_back({&attacker, &defender, hit, reaction, defender.healthpoints});
              })) {}

    const std::vector<Entry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    engine::Connection connection_;
};

}  // namespace testing_support
