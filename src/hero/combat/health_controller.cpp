/*
 * Holds what the two sides of a duel share: life, stun, bleeding, counter and rage, and the signs
 * that show them. SendHit passes a blow to the defender's ReceiveDamage, which a fighter type
 * supplies; ApplyDamage then drains life and starts the damage action, bleeding, stun or stagger.
 * Stance and action are kept only as numbers in the animator, so the state queries read them back
 * from there. Timed effects run on named Invoke timers, and starting an effect again cancels its
 * pending timer first. Dead is final: once the animator holds it, the state setters and Heal do
 * nothing.
 */
#include "hero/combat/health_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/figure/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/combat_sound.h"

namespace emberlore {

namespace {

constexpr std::string_view kEndStun = "EndStun";
constexpr std::string_view kApplyBleeding = "ApplyBleeding";
constexpr std::string_view kHideSign = "HideSign";
constexpr std::string_view kHideImmuneSign = "HideImmuneSign";
constexpr std::string_view kEndCounter = "EndCounter";
constexpr std::string_view kEndRage = "EndRage";
constexpr std::string_view kHideStunSign = "HideStunSign";
// Added to the animator's speed and later taken off again, not multiplied: a speed of 1.0 becomes
// 1.1 during rage.
constexpr float kRageSpeed = 0.1f;

// Signs are built in the world (above a figure) or in the interface (beside a bar); these reach either.
void SetLabel(engine::GameObject& object, const std::string& text, std::optional<bool> enabled = {}) {
    if (auto* label = object.GetComponentInChildren<engine::ui::Text>(true)) {
        label->text = text;
        if (enabled) label->SetEnabled(*enabled);
    } else if (auto* worldLabel = object.GetComponentInChildren<engine::WorldText>(true)) {
        worldLabel->text = text;
        if (enabled) worldLabel->SetEnabled(*enabled);
    }
}

// Unlike SetLabel, which stops at the first kind of text it finds, this switches both kinds.
void EnableLabel(engine::GameObject& object, bool enabled) {
    if (auto* label = object.GetComponentInChildren<engine::ui::Text>(true)) label->SetEnabled(enabled);
    if (auto* worldLabel = object.GetComponentInChildren<engine::WorldText>(true))
        worldLabel->SetEnabled(enabled);
}

void SetPictureColor(engine::GameObject& object, engine::Color color) {
    if (auto* image = object.GetComponent<engine::ui::Image>()) image->color = color;
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

struct CombatEvents {
    engine::Signal<HealthController&, HealthController&, const HealthController::Hit&,
                   HealthController::AttackReaction>
        hitSent;
};

// Null when the animator's object carries no fighter, so callers must test the result.
HealthController* FighterOf(engine::Animator& animator) {
    return animator.GetComponent<HealthController>();
}

}  // namespace

engine::Signal<HealthController&, HealthController&, const HealthController::Hit&,
               HealthController::AttackReaction>&
HealthController::HitSent() {
    return engine::Service<CombatEvents>().hitSent;
}

// The signal goes out after the defender has dealt with the hit, so listeners see its life already
// drained. It is raised for blocked, dodged and dead reactions too.
HealthController::AttackReaction HealthController::SendHit(HealthController& defender, const Hit& hit) {
    const AttackReaction reaction =
        defender.ReceiveDamage(hit.damage, hit.stunDuration, hit.isBleedingStacking, hit.bleedingDamage,
                               hit.ignoringBlock, hit.crit, hit.staggering);
    HitSent().Raise(*this, defender, hit, reaction);
    return reaction;
}

void HealthController::RegisterStateBehaviours() {
    engine::Animator::RegisterBehaviour(
        "CombatStartState", [](engine::Animator& animator) { animator.SetBool(kIsStartComplete, true); });
    // A hit that lands as an action begins must not end that action at once.
    engine::Animator::RegisterBehaviour(
        "CombatActionState", [](engine::Animator& animator) { animator.ResetTrigger(kChangeDefaultState); });
    engine::Animator::RegisterBehaviour("CombatDefaultState", [](engine::Animator& animator) {
        // A dead fighter keeps its action number; setting it to 0 here would wipe the die action
        // that Die() has set.
        if (animator.GetInteger(kDefaultState) != static_cast<int>(DefaultState::dead))
            animator.SetInteger(kActionState, 0);
        // Back in the stance, no blow is left to chain from.
        if (HealthController* fighter = FighterOf(animator)) fighter->lastAttack.clear();
    });
}

HealthController::HealthController(std::string_view randomOwner)
    : random(engine::Random::Fresh(randomOwner)) {}

void HealthController::Awake() {
    RegisterStateBehaviours();
    if (!anim) anim = GetComponent<engine::Animator>();
}

// Sets the number without a trigger, unlike ChangeDefaultState, and leaves the stance as it is.
void HealthController::ChangeStateToDefault() {
    if (anim) anim->SetInteger(kActionState, 0);
}

// Life stops at 0: 30 life and 50 damage leave 0, not -20. A disabled fighter loses nothing, but
// its bar is still redrawn and a fighter already at 0 still falls, so DrainHealth(0) serves as a
// refresh.
bool HealthController::DrainHealth(int damage) {
    if (!disabled) healthpoints = std::max(0, healthpoints - damage);
    UpdateLifebar();
    // Only the first fall counts; a dead fighter is not told to die again.
    if (healthpoints == 0 && !IsDead()) Die();
    return healthpoints == 0;
}

void HealthController::Heal(double percent) {
    // The dead stay dead: a late heal would show life in a fighter that lies on the ground.
    if (IsDead()) return;
    // The percentage is of maxHealth, not of the life left, and the gain is cut to a whole number:
    // with 250 at most, 1.5 percent is 3.75 and heals 3.
    const float onePercent = static_cast<float>(maxHealth) / 100.0f;
    healthpoints =
        std::min(maxHealth, healthpoints + static_cast<int>(static_cast<double>(onePercent) * percent));
    UpdateLifebar();
}

void HealthController::UpdateLifebar() {
    if (lifebar && maxHealth > 0)
        lifebar->fillAmount = static_cast<float>(healthpoints) / static_cast<float>(maxHealth);
}

// Without an animator the fighter counts as standing in its default action; GetDefaultState
// likewise falls back to idle.
HealthController::ActionState HealthController::GetActionState() const {
    return anim ? static_cast<ActionState>(anim->GetInteger(kActionState)) : ActionState::defaultAnim;
}

HealthController::DefaultState HealthController::GetDefaultState() const {
    return anim ? static_cast<DefaultState>(anim->GetInteger(kDefaultState)) : DefaultState::idle;
}

bool HealthController::IsIdle() const {
    return GetActionState() == ActionState::defaultAnim && GetDefaultState() == DefaultState::idle;
}

bool HealthController::IsBlocking() const {
    return GetActionState() == ActionState::defaultAnim && GetDefaultState() == DefaultState::block;
}

// Works by exclusion: an action not listed here counts as an attack, tauntAnim and dieAnim
// included. A new action that is no attack has to be added to the list.
bool HealthController::IsAttacking() const {
    switch (GetActionState()) {
        case ActionState::defaultAnim:
        case ActionState::dodgeAnim:
        case ActionState::staggeringAnim:
        case ActionState::damageAnim:
        case ActionState::hardDamageAnim:
        case ActionState::drinkAnim: return false;
        default: return true;
    }
}

// The bolt counts as a dodge as well as an attack.
bool HealthController::IsDodging() const {
    const ActionState action = GetActionState();
    return action == ActionState::boltAnim || action == ActionState::dodgeAnim;
}

double HealthController::GetRelativeHealth() const {
    return maxHealth > 0 ? static_cast<double>(healthpoints) / maxHealth : 0.0;
}

bool HealthController::RollForProc(double probability) {
    return random.NextDouble() < probability;
}

// Spreads the damage by a tenth either way for a roll from 0 to 1, then drops the fraction: 25
// with a roll of 0.25 is 0.95 * 25 = 23.75, so 23.
double HealthController::GetRandomizedDamage(double damage) {
    return static_cast<int>((0.9 + random.NextDouble() * 0.2) * damage);
}

// Switches at once: the trigger is set and the action number goes to 0, which breaks off an action
// in progress.
void HealthController::ChangeDefaultState(DefaultState newState) {
    if (!anim || IsDead()) return;
    // Already resting in that stance: a trigger set now would have no change to make.
    if (newState == GetDefaultState() && GetActionState() == ActionState::defaultAnim) return;
    anim->SetTrigger(kChangeDefaultState);
    anim->SetInteger(kDefaultState, static_cast<int>(newState));
    anim->SetInteger(kActionState, 0);
}

// Only stores the stance, without a trigger, so an action in progress plays on and the new stance
// applies when it ends.
void HealthController::ChangeDefaultStateOnNextSwitch(DefaultState newState) {
    if (!anim || IsDead()) return;
    anim->SetInteger(kDefaultState, static_cast<int>(newState));
}

void HealthController::ChangeActionState(ActionState newState) {
    if (!anim || IsDead()) return;
    anim->SetInteger(kActionState, static_cast<int>(newState));
    anim->SetTrigger(kChangeActionState);
}

// The last step of a hit, after the defender has worked out blocking and reductions. The order
// matters: life first, then the damage action, then bleeding, and stun or stagger last.
void HealthController::ApplyDamage(int damage, double stunDuration, bool isBleedingStacking,
                                   double bleedingDamage, bool isBlocking, bool crit, bool staggering) {
    // Damage and bleeding are dropped, but the signs, the damage action and a stun can still
    // follow.
    if (disabled) {
        damage = 0;
        bleedingDamage = 0.0;
    }
    // For a blocked hit the caller has already played the sound and shown the sign with the
    // reduced number.
    if (!isBlocking) {
        if (combatSound) combatSound->PlayHitSound();
        ShowDamageSign(crit, damage);
    }
    // DrainHealth stands first so that a blocked hit still costs its share of life; a block or a
    // death then ends the hit here.
    if (DrainHealth(damage) || isBlocking) return;
    if (!IsUninterruptible() && !IsEnemyRestricted()) ChangeActionState(ActionState::damageAnim);
    if (combatSound) {
        combatSound->PlayDamageSound();
        if (damage > 0) combatSound->PlayHitSound();
    }
    if (bleedingDamage > 0.0) StartBleeding(bleedingDamage, isBleedingStacking);
    // An uninterruptible fighter can still be made to bleed, but is neither stunned nor staggered.
    if (IsUninterruptible()) return;
    // A hit that carries both stuns only; stagger is the lesser effect.
    if (stunDuration > 0.0)
        StartStun(stunDuration);
    else if (staggering)
        ChangeActionState(ActionState::staggeringAnim);
}

void HealthController::Die() {
    // The die action must come before the dead stance: once the stance is dead, ChangeActionState
    // returns without doing anything.
    ChangeActionState(ActionState::dieAnim);
    ChangeDefaultStateOnNextSwitch(DefaultState::dead);
    if (combatSound) combatSound->PlayDieSound();
    // The sign's own timer could otherwise leave it showing over a fallen fighter until the stun
    // time ran out.
    CancelInvoke(kHideStunSign);
    if (stunSign) stunSign->SetActive(false);
    StopBleeding();
    StopAllEffects();
    if (combatManager) combatManager->CharacterDied();
}

// A second stun restarts the clock instead of adding to it: 1.8 seconds, renewed after 1 second,
// end 2.8 seconds after the first hit. The stance waits for the next switch, so the damage action
// is still seen.
void HealthController::StartStun(double duration) {
    if (IsStunned())
        CancelInvoke(kEndStun);
    else
        ChangeDefaultStateOnNextSwitch(DefaultState::stunned);
    if (combatSound) combatSound->PlayStunSound();
    ShowStunSign(duration);
    Invoke(std::string(kEndStun), duration, [this] { EndStun(); });
}

void HealthController::EndStun() {
    // ChangeDefaultState ignores the dead, so a timer that runs out late does not stand a fallen
    // fighter up again.
    ChangeDefaultState(DefaultState::idle);
}

void HealthController::StartCounter(double duration) {
    StartEffectSign(parrySign.get());
    if (isCountering)
        CancelInvoke(kEndCounter);
    else
        isCountering = true;
    if (combatSound) combatSound->PlayCounterSound();
    Invoke(std::string(kEndCounter), duration, [this] { EndCounter(); });
}

void HealthController::EndCounter() {
    StopEffectSign(parrySign.get());
    isCountering = false;
}

void HealthController::StartRage(double duration) {
    // Renewed rage only gets a new end time. Adding the speed again would leave the fighter faster
    // for good, since EndRage takes it off once.
    if (isRaging) {
        CancelInvoke(kEndRage);
    } else {
        isRaging = true;
        if (anim) anim->speed += kRageSpeed;
    }
    StartEffectSign(rageSign.get());
    Invoke(std::string(kEndRage), duration, [this] { EndRage(); });
}

void HealthController::EndRage() {
    // Keeps a second call from taking off speed that was not added.
    if (!isRaging) return;
    if (anim) anim->speed -= kRageSpeed;
    isRaging = false;
    StopEffectSign(rageSign.get());
}

void HealthController::StartBleeding(double bleedingDamage, bool isStacking) {
    // Splits the damage over kBleedingTicks, whole numbers of at least 1: 14 / 5 = 2.8 gives five
    // ticks of 2, while 3 / 5 = 0.6 gives five ticks of 1.
    const int tick = static_cast<int>(std::max(1.0f, static_cast<float>(bleedingDamage) / kBleedingTicks));
    const std::deque<int> stack(kBleedingTicks, tick);
    // Without stacking a new wound lengthens the first bleeding; with stacking it runs beside the
    // others and makes each shared tick stronger.
    if (IsBleeding() && !isStacking) {
        bleedingStacks.front().insert(bleedingStacks.front().end(), stack.begin(), stack.end());
        SetBleedingEffect();
        return;
    }
    // Must be read before the push, which makes IsBleeding() true.
    const bool wasBleeding = IsBleeding();
    bleedingStacks.push_back(stack);
    SetBleedingEffect();
    if (!wasBleeding) {
        // One chain of ticks at a time, whatever was left pending.
        CancelInvoke(kApplyBleeding);
        ApplyBleeding();
    }
}

// Takes one tick from each stack, then sets the timer for the next. With {2, 2, 2} and {3} the
// first call drains 5 and removes the emptied second stack, and the sign then announces 2.
void HealthController::ApplyBleeding() {
    if (bleedingStacks.empty() || IsDead()) return;
    int sum = 0;
    // front() needs a stack that is not empty. StartBleeding adds only filled ones, and emptied
    // ones are erased below before anyone reads them again.
    for (std::deque<int>& stack : bleedingStacks) {
        sum += stack.front();
        stack.pop_front();
    }
    // Child 1 is the number that jumps with the tick; child 0 is the light that StartEffectSign
    // colors.
    if (bleedingSign && bleedingSign->childCount() > 1) {
        engine::GameObject& number = *bleedingSign->GetChild(1);
        if (auto* jump = number.GetComponent<engine::Animator>()) jump->SetTrigger("jump");
        SetLabel(number, std::to_string(sum));
    }
    if (DrainHealth(sum)) return;
    std::erase_if(bleedingStacks, [](const std::deque<int>& stack) { return stack.empty(); });
    CancelInvoke(kApplyBleeding);
    if (bleedingStacks.empty()) {
        StopEffectSign(bleedingSign.get());
        return;
    }
    SetBleedingEffect();
    Invoke(std::string(kApplyBleeding), kBleedingInterval, [this] { ApplyBleeding(); });
}

int HealthController::NextBleedingTick() const {
    return std::accumulate(bleedingStacks.begin(), bleedingStacks.end(), 0,
                           [](int sum, const std::deque<int>& stack) { return sum + stack.front(); });
}

void HealthController::SetBleedingEffect() {
    StartEffectSign(bleedingSign.get(), std::to_string(NextBleedingTick()));
}

// Adds up the whole remainder, so {2, 2, 2} and {3} give 9. It drains no life itself; the caller
// puts the sum into its own blow.
int HealthController::ConvertBleedingToDamage() {
    int sum = 0;
    for (const std::deque<int>& stack : bleedingStacks)
        sum = std::accumulate(stack.begin(), stack.end(), sum);
    StopBleeding();
    StopEffectSign(bleedingSign.get());
    return sum;
}

// Leaves the sign lit; callers darken it themselves.
void HealthController::StopBleeding() {
    bleedingStacks.clear();
    CancelInvoke(kApplyBleeding);
}

// Darkens the lights only; stacks, flags and timers keep their values.
void HealthController::StopAllEffects() {
    StopEffectSign(bleedingSign.get());
    StopEffectSign(parrySign.get());
    StopEffectSign(rageSign.get());
}

void HealthController::HideOpenSign() {
    // The timer must go with its sign, or it would later close a newer sign before its time.
    CancelInvoke(kHideSign);
    if (openSign) openSign->SetActive(false);
    openSign = nullptr;
}

void HealthController::HideOpenImmuneSign() {
    CancelInvoke(kHideImmuneSign);
    if (openImmuneSign) openImmuneSign->SetActive(false);
    openImmuneSign = nullptr;
}

void HealthController::ShowSign(engine::GameObject* sign, int number) {
    // Comes before the null test, so a missing sign still closes the one that is open.
    HideOpenSign();
    if (!sign) return;
    sign->SetActive(true);
    openSign = sign;
    if (number != -1) {
        if (engine::GameObject* text = sign->FindChild("DamageText")) SetLabel(*text, std::to_string(number));
    }
    Invoke(std::string(kHideSign), kSignSeconds, [this] { HideOpenSign(); });
}

// Has a slot and a timer of its own, so it can stand beside a damage sign.
void HealthController::ShowImmuneSign(engine::GameObject* sign) {
    HideOpenImmuneSign();
    if (!sign) return;
    sign->SetActive(true);
    openImmuneSign = sign;
    Invoke(std::string(kHideImmuneSign), kImmuneSignSeconds, [this] { HideOpenImmuneSign(); });
}

void HealthController::ShowDamageSign(bool crit, int damage) {
    // Scratch outranks crit: a critical hit on an uninterruptible fighter shows the scratch sign.
    engine::GameObject* sign = IsUninterruptible() ? scratchSign.get()
                               : crit              ? critSign.get()
                                                   : bloodSign.get();
    ShowSign(sign, damage);
}

void HealthController::ShowStunSign(double duration) {
    CancelInvoke(kHideStunSign);
    if (stunSign) stunSign->SetActive(true);
    Invoke(std::string(kHideStunSign), duration, [this] {
        if (stunSign) stunSign->SetActive(false);
    });
}

// An effect sign is lit by coloring its first child white, and darkened with black; the sign
// object itself is not switched on or off. An empty text leaves the label alone.
void HealthController::StartEffectSign(engine::GameObject* sign, std::string_view text) {
    if (!sign || sign->childCount() == 0) return;
    engine::GameObject& light = *sign->GetChild(0);
    SetPictureColor(light, engine::Color::White());
    if (!text.empty()) SetLabel(light, std::string(text), true);
}

void HealthController::StopEffectSign(engine::GameObject* sign) {
    if (!sign || sign->childCount() == 0) return;
    engine::GameObject& light = *sign->GetChild(0);
    SetPictureColor(light, engine::Color::Black());
    EnableLabel(light, false);
}

}  // namespace emberlore
