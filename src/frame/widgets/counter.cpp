/*
 * Drives the score display of a fight from a shared HitStreak, which holds the numbers. Hits and
 * losses change the streak, then the label is set from it and animator triggers play the effects.
 * FinishScore first tries to spend a second chance, and ends the streak only without one.
 */
#include "frame/widgets/counter.h"

#include "engine/figure/animator.h"
#include "engine/text/format.h"
#include "frame/localization/game_texts.h"
#include "frame/ui/kit.h"

namespace emberlore {

namespace {
constexpr char kUp[] = "up";
constexpr char kMarkRed[] = "markRed";
constexpr char kShowLast[] = "showLast";

constexpr engine::Vec2 kSize{900.0f, 180.0f};
constexpr float kScoreHeight = 116.0f;
constexpr float kScoreFont = 96.0f;
constexpr float kLastScoreFont = 46.0f;
}  // namespace

Counter& Counter::Build(engine::GameObject& parent, std::shared_ptr<HitStreak> streak,
                        std::shared_ptr<SecondHitChances> secondChances) {
    const Box box =
        Box(parent).Group("Counter").At(anchor::kTop, {0, -theme::kGap}, kSize).Ground(Tone::Dark);
    // The 180 units of height split into 116 for the score and 64 below for the last score.
    const auto score = box.Title("Score").Font(kScoreFont).Stretch({.bottom = kSize.y - kScoreHeight});
    const auto last = box.Title("LastScore")
                          .Font(kLastScoreFont)
                          .Stretch({.top = kScoreHeight})
                          .Tint(palette::kGold.WithAlpha(0));

    auto& counter = *box.object().AddComponent<Counter>(std::move(streak), std::move(secondChances));
    counter.scoreLabel = score;
    counter.lastScoreLabel = last;
    counter.animator = score.object().AddComponent<engine::Animator>("Animators/CounterScore");
    counter.lastScoreAnimator = last.object().AddComponent<engine::Animator>("Animators/CounterLastScore");
    return counter;
}

void Counter::SetDisabled(bool disabled) {
    disabled_ = disabled;
    gameObject().SetActive(!disabled);
}

void Counter::AddScore(int points) {
    if (disabled_) return;
    const int streak = streak_->AddScore(points);
    ShowScore();
    // 0 means that the record ended the streak during this hit, so its result is shown as after
    // FinishScore.
    if (streak == 0) ShowLastScore();
}

void Counter::DecreaseScore(int points) {
    if (disabled_) return;
    animator->SetTrigger(kMarkRed);
    streak_->DecreaseScore(points);
    ShowScore();
}

void Counter::FinishScore() {
    if (disabled_) return;
    if (CanUseSecondChance()) {
        // The score stays as it is. Marking the chance as used makes the next FinishScore end the
        // streak, even with chances left in stock.
        streak_->SetUsedSecondChance(true);
        secondChances_->UseSecondHitChance();
        ShowLine(GameTexts::Counter::UsedSecondChanceToSaveHitSeries.Value());
        return;
    }
    // Has to come first: only now does LastScore() give the streak that has just ended.
    streak_->FinishScore();
    ShowLastScore();
    ShowScore();
}

void Counter::Start() {
    // Set directly, as ShowScore would also trigger the "up" animation.
    scoreLabel->text = std::to_string(streak_->Score());
}

bool Counter::CanUseSecondChance() const {
    // With a chance in stock and none used yet, a streak of 99 is lost and one of 100 is saved.
    return !streak_->UsedSecondChance() && secondChances_->Value() > 0 &&
           streak_->Score() >= HitStreak::kSecondChanceMinValue;
}

void Counter::ShowScore() {
    scoreLabel->text = std::to_string(streak_->Score());
    animator->SetTrigger(kUp);
}

void Counter::ShowLastScore() {
    animator->SetTrigger(kMarkRed);
    ShowLine(engine::Format("{0} - {1}", GameTexts::Counter::Last.Value(), streak_->LastScore()));
}

void Counter::ShowLine(std::string text) {
    lastScoreLabel->text = std::move(text);
    lastScoreAnimator->SetTrigger(kShowLast);
}

}  // namespace emberlore
