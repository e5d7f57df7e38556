/*
 * Keeps the hero's progress: experience, levels, skill points, talents and the attribute values
 * that follow from them. Experience from enemies and quests is scaled by the hero's gain and goes
 * through GainExp, which calls LevelUp as often as the total allows. Level, experience and points
 * live in the preferences, while the talent choices are saved as JSON. UpdateAttributeValues
 * derives the character in stages, and the last stage is the one that prices and experience gain
 * read.
 */
#include "hero/char_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/saturate.h"
#include "engine/core/service.h"
#include "engine/text/format.h"
#include "frame/constants.h"
#include "frame/preference_keys.h"
#include "frame/startup/setup.h"
#include "frame/views/side_menu.h"
#include "frame/widgets/skill_info.h"
#include "hero/difficulty.h"
#include "hero/tutorial/tutorial_combat.h"
#include "shared/enemy.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

using engine::SaturateToInt;

struct Events {
    engine::Signal<> skillpointsChanged;
};

constexpr int kEliteExp = 30;
constexpr int kNormalExp = 10;
constexpr double kBuyShare = 0.7;

bool InTaskMode() {
    return prefs::kTasksOn.Get() == 1;
}

// Level 2 gives 3 points, levels 3 to 10 give 2 each and later ones 1, so a hero who reaches level
// 10 has been given 3 + 8 * 2 = 19.
int PointsForLevel(int newLevel) {
    if (newLevel == 2) return 3;
    return newLevel <= 10 ? 2 : 1;
}

// A charisma of 25 gives 1.25, and 0 leaves amounts as they are.
double CharismaFactor(int charisma) {
    return (charisma + 100.0) / 100.0;
}

}  // namespace

engine::Signal<>& CharController::skillpointChangeEvent() {
    return engine::Service<Events>().skillpointsChanged;
}

void CharController::RaiseSkillpointChange() {
    skillpointChangeEvent().Raise();
    SideMenu::SkillpointsChanged().Raise();
}

int CharController::NeededExp(int level) {
    // The multiplier grows by one per level up to level 10 and then stays: 28 at level 1, 32 at
    // level 5 and 37 from level 10 on, each times the constant.
    const int multiplier = (37 - std::max(0, 10 - level)) * Constants::EXP_MULTIPLICATOR;
    return Constants::GetScaleFromLevel(static_cast<float>(level), static_cast<float>(multiplier));
}

void CharController::Awake() {
    LoadSkilltree();
    LoadSkillSpec();
    Track(Difficulty::difficultyChanged().Connect([this](const Difficulty&) { UpdateAttributeValues(); }));
}

void CharController::Start() {
    // The attribute values need the skill tree and the spent points, which Awake has loaded by
    // now.
    Controller::Start();
    UpdateAttributeValues();
}

void CharController::LoadSkilltree() {
    skilltree = LoadJson(kSkilltreePath, std::move(skilltree));
}

void CharController::LoadSkillSpec() {
    skillSpec = LoadJson(kSkillSpecPath, std::move(skillSpec));
}

void CharController::SaveSkillSpec() const {
    SaveJson(kSkillSpecPath, skillSpec);
}

// Each stage works on a clone of the one before, so the earlier stages stay readable without the
// later bonuses. The order matters: equipment, attributes, merchant perks, then talents, each
// building on the result so far. Call it again after a change to anything it reads, since the
// stages are copies and do not follow by themselves.
void CharController::UpdateAttributeValues() {
    baseCharacter = Character();
    equippedCharacter = baseCharacter.Clone();
    equippedCharacter.EquipCharacter(HeroServices().equipment());
    attributedCharacter = equippedCharacter.Clone();
    attributedCharacter.AdjustAttributes();
    merchantPerksCharacter = attributedCharacter.Clone();
    merchantPerksCharacter.AddMerchantPerks();
    skilledCharacter = merchantPerksCharacter.Clone();
    skilledCharacter.SkillCharacter(skilltree, skillSpec);
}

bool CharController::AddSkillPoint(int index) {
    // A refused point is neither announced nor saved.
    if (!skillSpec.AddSkillPoint(index)) return false;
    HeroServices().spentSkillPoint(index);
    SaveSkillSpec();
    return true;
}

void CharController::ResetSpec() {
    const int returned = skillSpec.Reset();
    // Returned points join the unspent ones: 5 unspent and 12 returned make 17. The sum is taken
    // as a double so that it cannot overflow before it is brought back into int range.
    prefs::kPlayerSkillpoints.Set(
        SaturateToInt(prefs::kPlayerSkillpoints.Get() + static_cast<double>(returned)));
    RaiseSkillpointChange();
    SaveSkillSpec();
}

int CharController::ExpForEnemy(const Enemy& enemy, int baseLevel) {
    return Constants::GetScaleFromLevel(static_cast<float>(enemy.RealLevel(baseLevel)),
                                        enemy.elite ? kEliteExp : kNormalExp);
}

int CharController::GainExpForEnemy(const Enemy& enemy) {
    const int base = ExpForEnemy(enemy, prefs::kCurrentHexagonDifficulty.Get());
    // The amount is returned for the caller to use, even in task mode, where GainExp adds nothing.
    const int exp = SaturateToInt(static_cast<float>(base) * skilledCharacter.experienceGain);
    GainExp(exp);
    return exp;
}

void CharController::GainExpForQuest(int exp) {
    const int gained = SaturateToInt(static_cast<float>(exp) * skilledCharacter.experienceGain);
    GainExp(gained);
    // Queues the scaled amount, so the label shows what was really gained and not the quest's base
    // value.
    AddExpProgressToShow(gained);
}

void CharController::GainExp(int exp) {
    if (InTaskMode()) return;
    prefs::kPlayerExp.Set(SaturateToInt(prefs::kPlayerExp.Get() + static_cast<double>(exp)));
    // Both sides are read afresh each round, since LevelUp lowers the experience and raises the
    // level. If the needs were 100 and then 120, a total of 250 would give two levels and leave
    // 30.
    for (int have = prefs::kPlayerExp.Get(); have > 0 && have >= NeededExp(prefs::kPlayerLevel.Get());
         have = prefs::kPlayerExp.Get()) {
        LevelUp();
    }
    OnExpGain().Raise();
}

void CharController::LevelUp() {
    HeroHooks& hooks = HeroServices();
    hooks.loadSkins();
    const int oldLevel = prefs::kPlayerLevel.Get();
    // Charges the need of the old level, the one GainExp compared against; what is left counts
    // towards the next level.
    prefs::kPlayerExp.Set(SaturateToInt(prefs::kPlayerExp.Get() - static_cast<double>(NeededExp(oldLevel))));
    const int newLevel = SaturateToInt(oldLevel + 1.0);
    prefs::kPlayerLevel.Set(newLevel);
    prefs::kPlayerSkillpoints.Set(
        SaturateToInt(prefs::kPlayerSkillpoints.Get() + static_cast<double>(PointsForLevel(newLevel))));

    hooks.showLevelUpReward(levelCanvas.get(), newLevel);
    if (hooks.hasFreeSkin(newLevel)) hooks.addFreeSkinCredits(1);
    hooks.leveledUp(newLevel);
    CheckCheating(newLevel);

    // Without the map the stored life is all there is to fill.
    const engine::GameObject* player = engine::GameObject::FindWithTag(PlayerLife::kTag);
    if (PlayerLife* life = player ? player->GetComponent<PlayerLife>() : nullptr) {
        life->SetPlayerLife(1.0f);
    } else {
        prefs::kPlayerLife.Set(1.0f);
    }
    // Raised after the new points are stored, so a listener that reads the count gets the new one.
    RaiseSkillpointChange();
    UpdateAttributeValues();
}

void CharController::AddExpProgressToShow(int exp) {
    if (InTaskMode()) return;
    // Queued even when no hero is on the scene; the amounts then wait for
    // RemoveExpProgressAndShow.
    receivedExp.push_back(exp);
    const engine::GameObject* player = engine::GameObject::FindWithTag(PlayerLife::kTag);
    if (PlayerController* hero = player ? player->GetComponent<PlayerController>() : nullptr)
        hero->ShowExpLabel();
}

void CharController::RemoveExpProgressAndShow(const ShowExpLabel& callback) {
    // The callback may queue more; those wait for the next call.
    for (const int exp : std::exchange(receivedExp, {})) callback(exp);
}

bool CharController::IsTalentSkilled(std::string_view talentName) const {
    return skillSpec.IsTalentSkilled(talentName, skilltree);
}

// Learned basic skills come first, then the skilled talents, each group in the order of its table.
std::vector<TutorialCombatPhase> CharController::GetSkillList() const {
    std::vector<TutorialCombatPhase> skills;
    for (const TutorialCombatPhase phase : TutorialCombat::basicSkills) {
        if (TutorialProgress::IsSkillLearned(phase)) skills.push_back(phase);
    }
    for (const SkillInfo::TalentLesson& lesson : SkillInfo::skillMapping) {
        if (IsTalentSkilled(lesson.key)) skills.push_back(lesson.phase);
    }
    return skills;
}

int CharController::DiscountedSellPrice(int amount) const {
    return SaturateToInt(CharismaFactor(skilledCharacter.charisma) * amount);
}

// Charisma lowers this price and raises the other: at 25, an amount of 100 gives 0.7 * 80 = 56
// here and 125 in DiscountedSellPrice.
int CharController::DiscountedBuyPrice(int amount) const {
    return SaturateToInt(kBuyShare * (amount / CharismaFactor(skilledCharacter.charisma)));
}

void CharController::CheckCheating(int newLevel) {
    // Runs on each level gained, so every level from the limit upwards is reported, not just the
    // first.
    if (newLevel >= kCheatingLevel) HeroServices().reportCheating(engine::Format("Level {0}", newLevel));
}

}  // namespace emberlore
