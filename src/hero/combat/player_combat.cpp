#include "hero/combat/player_combat.h"

#include <algorithm>
#include <cmath>

#include "art/figures/skin_replacer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "frame/audio/combat_sound.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "frame/widgets/counter.h"
#include "hero/char_controller.h"
#include "hero/combat/combat_hooks.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/combat_signs.h"
#include "hero/combat/enemy_combat.h"
#include "shared/enemy.h"
#include "world/hexagon_avatar.h"
#include "world/reward_controller.h"
#include "world/tutorial_progress.h"

namespace emberlore {

namespace {

constexpr std::string_view kRandomOwner = "hero";
constexpr double kPotionChance = 0.2;

// A stored fraction that is out of range (the death mark, a damaged store) must not give a fighter more
// than its maximum or less than nothing.
float StoredFraction(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

PlayerCombat::PlayerCombat()
    : HealthController(kRandomOwner),
      touchController(CombatTouchController::GetPlatformSpecificTouchController()) {}

PlayerCombat::~PlayerCombat() = default;

void PlayerCombat::Start() {
    ChangeStateToDefault();
    SetStartValues();
    SetImage();
    SetSkin();
    ChangeActionState(ActionState::tauntAnim);
    if (combatSound) combatSound->PlayChargeSound();
}

void PlayerCombat::SetStartValues() {
    if (charController) character = charController->skilledCharacter;
    if (anim) anim->speed = static_cast<float>(character.tempo);
    power = 0.0f;
    AddPower(StoredFraction(prefs::kPlayerPower.Get()) * maxPower);
    if (!IsTalentSkilled("powerConservation")) DrainPowerBar();
    const int startLife = prefs::kStartLife.Get();
    maxHealth = startLife != 0 ? startLife : character.life;
    healthpoints = static_cast<int>(StoredFraction(prefs::kPlayerLife.Get()) * static_cast<float>(maxHealth));
    DrainHealth(0);
}

void PlayerCombat::SetImage() {
    const std::string chest = CombatServices().equippedChestImage();
    if (chest.empty() || !potraitImage) return;
    const std::string stem = chest.substr(0, chest.rfind('.'));
    const std::string path = "Images/Enemies/" + stem;
    if (engine::Pictures().Exists(path)) ShowPortrait(*potraitImage, engine::Pictures().Get(path));
}

void PlayerCombat::SetSkin() {
    const ReferenceScene* references = ReferenceScene::Instance();
    if (const SkinReplacer* replacer = references ? references->skinReplacer.get() : nullptr)
        replacer->ReplaceSprites(EquippedSkin(), gameObject(), xTrailEndPoint.get());
}

bool PlayerCombat::IsUnblockableAttacking() const {
    switch (GetActionState()) {
        case ActionState::powerAnim:
        case ActionState::whirlAnim:
        case ActionState::finisherAnim:
        case ActionState::strongAnim:
        case ActionState::chargeAnim:
        case ActionState::boltAnim:
        case ActionState::hardAnim: return true;
        default: return false;
    }
}

bool PlayerCombat::IsUninterruptible() const {
    const ActionState action = GetActionState();
    return (IsUnblockableAttacking() && action != ActionState::hardAnim) ||
           action == ActionState::drinkAnim || action == ActionState::dodgeAnim;
}

bool PlayerCombat::DrainHealth(int damage) {
    const bool dead = HealthController::DrainHealth(damage);
    if (playerStatusAnimator) playerStatusAnimator->SetBool("healthLow", GetRelativeHealth() < kHealthLow);
    return dead;
}

void PlayerCombat::Heal(double percent) {
    HealthController::Heal(percent);
    if (playerStatusAnimator) playerStatusAnimator->SetBool("healthLow", GetRelativeHealth() < kHealthLow);
}

bool PlayerCombat::IsNotMovable() const {
    return IsDisabled() || IsUninterruptible() || GetActionState() == ActionState::tauntAnim;
}

bool PlayerCombat::IsTalentSkilled(std::string_view name) const {
    return charController && charController->IsTalentSkilled(name);
}

void PlayerCombat::Update() {
    BlockingTime = IsBlocking() ? BlockingTime + engine::Time::deltaTime() : 0.0;
    touchController->CheckTouches();
    if (IsNotMovable()) {
        clicked = false;
    } else {
        CheckBlock();
        CheckRightClick();
        CheckLeftClick();
    }
    touchController->ClearEvents();
}

void PlayerCombat::CheckBlock() {
    if (!TutorialProgress::IsSkillLearned(TutorialCombatPhase::block)) return;
    if (touchController->IsRightDown()) {
        if (GetDefaultState() == DefaultState::idle) {
            ChangeDefaultState(DefaultState::block);
            if (combatSound) combatSound->PlayChangeStateSound();
        }
    } else if (GetDefaultState() == DefaultState::block) {
        if (GetActionState() == ActionState::defaultAnim)
            ChangeDefaultState(DefaultState::idle);
        else
            ChangeDefaultStateOnNextSwitch(DefaultState::idle);
    }
}

void PlayerCombat::CheckRightClick() {
    if (!TutorialProgress::IsSkillLearned(TutorialCombatPhase::block)) return;
    // Touching the block side drops the blow in progress: its hit frame then deals nothing.
    if (touchController->HasEventOccurred(CombatTouchController::CombatTouchEvents::rightDown)) {
        lastAttack.clear();
        canceled = true;
    }
}

void PlayerCombat::CheckLeftClick() {
    using Events = CombatTouchController::CombatTouchEvents;
    if (touchController->HasEventOccurred(Events::leftDown)) clicked = true;
    if (!touchController->HasEventOccurred(Events::leftUp) || !clicked) return;
    canceled = clicked = false;
    if (!IsAttacking()) {
        ChangeActionState(ActionState::normalAnim);
        if (combatSound) combatSound->PlayAttackSound();
    } else {
        if (combatView) combatView->HitTooFast();
        ShowSign(tooFastLabel.get(), -1);
        ChangeDefaultState(DefaultState::idle);
    }
    lastAttack.clear();
}

void PlayerCombat::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "DealDamage") DealDamage(argument);
}

void PlayerCombat::DealDamage(std::string_view type) {
    if (canceled) return;
    lastAttack = std::string(type);
    const float attack = static_cast<float>(character.attack);
    float base = 0.0f;
    if (type == "normal1")
        base = 0.8f * attack;
    else if (type == "normal2")
        base = attack;
    else if (type == "normal3")
        base = 1.2f * attack;
    EnemyCombat* enemy = enemyCombat.get();
    if (!enemy) return;
    Hit hit{.damage = GetRandomizedDamage(base)};
    hit.crit = random.NextDouble() < character.GetTotalCritChance(-1);
    if (hit.crit) hit.damage *= 2.0;
    hit.damage = static_cast<int>(hit.damage);
    const AttackReaction reaction = SendHit(*enemy, hit);
    switch (reaction) {
        case AttackReaction::hit:
            AddPower(character.powerGeneration);
            if (playerCounter) playerCounter->AddScore(1);
            break;
        case AttackReaction::blocked:
        case AttackReaction::hardBlocked:
            AddPower(0.5f * character.powerGeneration);
            ChangeActionState(reaction == AttackReaction::blocked ? ActionState::damageAnim
                                                                  : ActionState::hardDamageAnim);
            lastAttack.clear();
            break;
        default: break;
    }
}

HealthController::AttackReaction PlayerCombat::ReceiveDamage(double damage, double stunDuration,
                                                             bool isBleedingStacking, double bleedingDamage,
                                                             bool ignoringBlock, bool crit, bool staggering) {
    if (IsDead()) return AttackReaction::dead;
    const EnemyCombat* enemy = enemyCombat.get();
    const double reduction = character.GetDamageReduction(enemy ? enemy->character.attack : 0);
    double dealt = (1.0 - reduction) * damage;
    AttackReaction reaction = AttackReaction::hit;
    const bool blocked = IsBlocking() && !ignoringBlock;
    if (blocked) {
        if (combatSound) combatSound->PlayBlockSound();
        crit = false;
        dealt *= 0.2;
        ShowSign(blockSign.get(), static_cast<int>(dealt));
        reaction = AttackReaction::blocked;
    } else {
        if (!IsTalentSkilled("powerConservation")) DrainPowerBar();
        if (playerCounter) playerCounter->FinishScore();
    }
    if (IsStunned()) stunDuration = 0.0;
    ApplyDamage(static_cast<int>(crit ? dealt * 1.5 : dealt), stunDuration, isBleedingStacking,
                bleedingDamage, blocked, crit, staggering);
    return reaction;
}

void PlayerCombat::AddPower(float amount) {
    power = std::clamp(power + amount, 0.0f, maxPower);
    UpdatePowerBar();
}

void PlayerCombat::DrainPowerBar() {
    power = onePowerBar * static_cast<float>(static_cast<int>(power / onePowerBar));
    UpdatePowerBar();
}

void PlayerCombat::UpdatePowerBar() {
    const int full = static_cast<int>(power / onePowerBar);
    for (size_t bar = 0; bar < energyBar.size(); ++bar) {
        engine::ui::Image* image = energyBar[bar].get();
        if (!image) continue;
        image->fillAmount = std::clamp(power / onePowerBar - static_cast<float>(bar), 0.0f, 1.0f);
        const bool isFull = full > static_cast<int>(bar);
        if (const engine::SpritePtr& picture = isFull ? energyBarHighlightSprite : energyBarSprite)
            image->sprite = picture;
    }
    if (playerStatusAnimator) playerStatusAnimator->SetBool("powerBarFull", full > 2);
}

bool PlayerCombat::GetLoot(const Enemy* enemy) {
    if (!enemy) return false;
    disabled = true;
    StopAllEffects();
    prefs::kPlayerLife.Set(maxHealth > 0 ? static_cast<float>(healthpoints) / static_cast<float>(maxHealth)
                                         : 0.0f);
    prefs::kPlayerPower.Set(power / maxPower);
    const CombatHooks& loot = CombatServices();
    const int luck = character.luck;
    const int baseLevel = prefs::kCurrentHexagonDifficulty.Get();
    prefs::kPlayerGold.Set(prefs::kPlayerGold.Get() +
                           loot.rollMoneyReward(luck + 10 * enemy->level, enemy->RealLevel(baseLevel)));
    engine::GameObject* canvas = combatView ? combatView->RewardCanvas() : nullptr;
    bool openedPanel = false;
    if (loot.roll(kPotionChance, 0)) {
        if (RewardController* panel = RewardController::OpenRewardPanel(canvas, true)) {
            panel->RewardPotion(GameTexts::PlayerCombat::YouFoundAHealingPotion.Value());
            openedPanel = true;
        }
    }
    const int rarity = loot.rollForItem(*enemy, luck + 10 * enemy->level);
    if (rarity > 0) {
        if (RewardController* panel = RewardController::OpenRewardPanel(canvas, true)) {
            panel->RewardItem(rarity, baseLevel + enemy->level, std::string("item"));
            return true;
        }
    }
    return openedPanel;
}

}  // namespace emberlore
