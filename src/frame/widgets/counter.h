#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "frame/widgets/hit_streak.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace emberlore {

// Shows the hit streak during a fight, and passes the hero's hits on to its record.
class Counter final : public engine::Component {
public:
    // The child "Counter", at the top of its parent.
    static Counter& Build(engine::GameObject& parent, std::shared_ptr<HitStreak> streak,
                          std::shared_ptr<SecondHitChances> secondChances);

    Counter(std::shared_ptr<HitStreak> streak, std::shared_ptr<SecondHitChances> secondChances)
        : streak_(std::move(streak)), secondChances_(std::move(secondChances)) {}

    // A disabled counter is hidden and ignores the three calls below.
    void SetDisabled(bool disabled);
    void AddScore(int points);
    int Score() const { return streak_->Score(); }
    void DecreaseScore(int points);
    // Ends the streak, unless a second chance saves it.
    void FinishScore();

    engine::ui::Text* scoreLabel = nullptr;
    engine::ui::Text* lastScoreLabel = nullptr;
    engine::Animator* animator = nullptr;  // "up", "markRed"
    // "showLast". A machine of its own, so that the next hit does not cut the line short.
    engine::Animator* lastScoreAnimator = nullptr;

private:
    void Start() override;
    bool CanUseSecondChance() const;
    void ShowScore();
    void ShowLastScore();
    void ShowLine(std::string text);

    std::shared_ptr<HitStreak> streak_;
    std::shared_ptr<SecondHitChances> secondChances_;
    bool disabled_ = false;
};

}  // namespace emberlore
