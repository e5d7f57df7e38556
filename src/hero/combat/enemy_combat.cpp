#include "hero/combat/enemy_combat.h"

#include "art/figures/figure_templates.h"
#include "art/figures/skin_replacer.h"
#include "art/item_pictures.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "frame/audio/combat_sound.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "hero/combat/combat_signs.h"
#include "hero/combat/player_combat.h"

namespace emberlore {

namespace {

constexpr std::string_view kRandomOwner = "enemy";

// The picture the record names; a record naming none of the portraits (the default enemy's "Nagetier",
// say) shows that of its skin rather than an empty frame.
engine::SpritePtr PortraitOf(const Enemy& enemy) {
    const std::string named =
        std::string(item_pictures::kEnemyFolder) + enemy.image.substr(0, enemy.image.rfind('.'));
    if (engine::Pictures().Exists(named)) return engine::Pictures().Get(named);
    const std::string ofSkin =
        std::string(item_pictures::kEnemyFolder) + std::string(CombatSkinName(enemy.Variant()));
    return engine::Pictures().Exists(ofSkin) ? engine::Pictures().Get(ofSkin) : nullptr;
}

}  // namespace

EnemyCombat::EnemyCombat() : HealthController(kRandomOwner) {}

EnemyCombat* EnemyCombat::AddEnemyCombat(engine::GameObject& enemyObject, const Enemy& enemyProperties) {
    auto* fighter = enemyObject.AddComponent<EnemyCombat>();
    fighter->enemyProperties = enemyProperties;
    return fighter;
}

void EnemyCombat::SetReferences(const Enemy& properties) {
    enemyProperties = properties;
    TakeCombatSigns(*this, gameObject());
    if (engine::GameObject* end = gameObject().FindPath(kTrailEndPointPath)) xTrailEndPoint = end;
    anim = GetComponent<engine::Animator>();
    combatSound = GetComponent<CombatSound>();
}

void EnemyCombat::Start() {
    ChangeStateToDefault();
    if (potraitImage) ShowPortrait(*potraitImage, PortraitOf(enemyProperties));
    character = Character(enemyProperties);
    const int enemyLife = prefs::kEnemyLife.Get();
    maxHealth = healthpoints = enemyLife != 0 ? enemyLife : character.life;
    DrainHealth(0);
    if (anim) anim->speed = static_cast<float>(character.tempo);
    SetSkin();
    const bool isBeast = enemyProperties.HasBeastAnim();
    if (combatSound)
        combatSound->isHuman = enemyProperties.Type() == Enemy::EnemyType::armored ||
                               enemyProperties.Type() == Enemy::EnemyType::human;
    if (anim) anim->SetBool("isBeast", isBeast);
    ChangeActionState(isBeast ? ActionState::beastTaunt : ActionState::tauntAnim);
}

void EnemyCombat::SetSkin() {
    const ReferenceScene* references = ReferenceScene::Instance();
    if (const SkinReplacer* replacer = references ? references->skinReplacer.get() : nullptr)
        replacer->ReplaceSprites(enemyProperties.Variant(), gameObject(), xTrailEndPoint.get());
}

void EnemyCombat::Wait(double seconds) {
    waitTill = engine::Time::time() + (random.NextDouble() + 0.5) * seconds;
}

void EnemyCombat::Update() {
    if (disabled || IsDisabled() || GetActionState() != ActionState::defaultAnim) return;
    if (waitTill == 0.0) {
        Wait(kWaitSeconds);
    } else if (engine::Time::time() >= waitTill) {
        waitTill = 0.0;
        ChangeActionState(ActionState::fastAnim);
    }
}

void EnemyCombat::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "DealDamage") DealDamage(argument);
}

void EnemyCombat::DealDamage(std::string_view type) {
    PlayerCombat* hero = playerCombat.get();
    if (!hero || IsDead()) return;
    lastAttack = std::string(type);
    Hit hit{.damage = static_cast<double>(character.attack)};
    hit.crit = random.NextDouble() < character.GetTotalCritChance(-1);
    hit.damage = GetRandomizedDamage(hit.damage);
    hit.isBleedingStacking = true;
    const AttackReaction reaction = SendHit(*hero, hit);
    if (reaction == AttackReaction::hardBlocked) {
        if (combatSound) combatSound->PlayDamageSound();
        ChangeActionState(ActionState::hardDamageAnim);
    } else if (reaction == AttackReaction::blocked) {
        ChangeActionState(ActionState::damageAnim);
    }
}

HealthController::AttackReaction EnemyCombat::ReceiveDamage(double damage, double stunDuration,
                                                            bool isBleedingStacking, double bleedingDamage,
                                                            bool ignoringBlock, bool crit, bool staggering) {
    if (IsDead()) return AttackReaction::dead;
    const bool blocked = IsBlocking() && !ignoringBlock;
    AttackReaction reaction = AttackReaction::hit;
    if (blocked) {
        damage /= 3.0;
        reaction = AttackReaction::blocked;
        ShowSign(blockSign.get(), static_cast<int>(damage));
        if (combatSound) combatSound->PlayBlockSound();
    }
    ApplyDamage(static_cast<int>(damage), stunDuration, isBleedingStacking, bleedingDamage, blocked, crit,
                staggering);
    return reaction;
}

}  // namespace emberlore
