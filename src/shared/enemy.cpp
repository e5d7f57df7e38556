/*
 * Resolves the two stored texts of an enemy, type and variant, to a kind and a skin, and looks up
 * its behaviour and size in tables keyed by these. _Type and _Variant parse the raw texts. Type
 * and Variant settle the final values and call only that raw pair, never each other, so they
 * cannot run in circles. Attack directions, the quest id and the beast animation go by Type, the
 * drawn scale by Variant.
 */
#include "shared/enemy.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "engine/core/saturate.h"
#include "engine/json/json.h"
#include "engine/text/strings.h"

namespace emberlore {

namespace {

using Kind = Enemy::EnemyType;
using enum CombatSkin;
using enum NeighbourPosition;

// An initializer_list does not own its elements. Here and in SkinGroup that works because the
// tables are static, so the arrays behind the lists live as long as they do.
struct KindTraits {
    std::string_view name;
    CombatSkin defaultSkin;
    std::initializer_list<NeighbourPosition> attacksTowards;
};

// By EnemyType.
const KindTraits kKinds[] = {
    {"armored", armor, {uL, uR}},
    {"human", bandit, {t, lL, lR}},
    {"humanoid", ogre, {b, uL, uR}},
    {"beast", beast, {t, b}},
    {"undead", undead, {uL, lL, uR, lR}},
    {"monster", dragon, {t, b, uL, lL, uR, lR}},
    {"snake", snake, {t, b}},
};

// Null for a stored number that names no kind.
const KindTraits* TraitsOf(Kind kind) {
    // A negative number turns into a huge size_t, so the one comparison below rejects both ends.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

template <class Value>
struct SkinGroup {
    Value value;
    std::initializer_list<CombatSkin> skins;
};

// A skin listed here overrides the stored type; one that is missing leaves the stored type in
// force.
const SkinGroup<Kind> kKindBySkin[] = {
    {Kind::armored,
     {armorPlayer, armorGold, armor, rusted, dwarf, darkFancy, vardyn, robberKnight, noble, dwarfLeader,
      darkArmor, pirateLeader, guard, greatVardyn, deathKnight}},
    {Kind::human, {banditPlayer,  bandit,   banditBeard,  craftsman,    woman,      viking,      assassine,
                   mercenary,     hunter,   vikingHunter, vikingLeader, highwayman, pirate,      witch,
                   savage,        druid,    scavenger,    fisherman,    nightwatch, banditWoman, barbarian,
                   vikingBerserk, marauder, thug,         dork}},
    {Kind::humanoid, {ogre, giant, orcLeader, orcWorker, orcWarrior, ogreLeader, dragonWarrior, demonKnight}},
    {Kind::beast,
     {beast, rodent, lizard, goblin, seaman, vampire, beastElk, crocodile, demon, harpy, spider, karateBunny,
      ghoul, spiderGiant, rodentBig, lizardBig}},
    {Kind::undead,
     {undead, zombie, undeadBeast, abnormity, skeletonCloth, skeletonGiant, zombieKnight, zombieMini,
      zombieMage, ghost}},
    {Kind::monster, {dragon, dragonHorned, tentacleMonster, hydra}},
    {Kind::snake, {worm, snake, skull, lindworm}},
};

const SkinGroup<engine::Vec2> kScaleBySkin[] = {
    {{0.92f, 0.96f}, {woman, witch}},
    {{0.92f, 0.94f}, {rodent, karateBunny, zombieMini}},
    {{0.95f, 0.9f}, {dwarf, dwarfLeader}},
    {{1.06f, 1.02f}, {viking, vikingHunter, vikingLeader, vikingBerserk}},
    {{1.05f, 1.05f}, {lizard, darkArmor, orcWorker, savage, barbarian}},
    {{1.08f, 1.08f}, {ogre, orcWarrior, ghoul}},
    {{1.1f, 1.1f}, {vampire}},
    {{1.12f, 1.12f}, {spider, orcLeader, ogreLeader}},
    {{1.15f, 1.15f}, {beast, dragon, undeadBeast, beastElk, crocodile, rodentBig, lizardBig}},
    {{1.2f, 1.2f},
     {demon, dragonHorned, tentacleMonster, abnormity, dragonWarrior, snake, skeletonGiant, demonKnight,
      hydra}},
    {{1.25f, 1.25f}, {worm, skull, spiderGiant, lindworm}},
    {{1.3f, 1.3f}, {giant, seaman}},
};

// The first group that holds the skin wins, so a skin entered in two groups keeps the value of the
// earlier one.
template <class Value, size_t Count>
Value Lookup(const SkinGroup<Value> (&groups)[Count], CombatSkin skin, Value otherwise) {
    for (const auto& group : groups) {
        if (std::ranges::count(group.skins, skin) > 0) return group.value;
    }
    return otherwise;
}

// Text that is no number gives 0, the first value. The number is not checked against the enum:
// "99" yields a Kind without traits, which is why callers go through TraitsOf.
template <class Enum>
Enum NumberOrFirstValue(std::string_view text) {
    return static_cast<Enum>(engine::ParseNumber<int>(text).value_or(0));
}

}  // namespace

Enemy Enemy::NoEnemy() {
    Enemy enemy;
    // The image alone tells it from a default enemy; the id stays kQuestEnemyId.
    enemy.image = "-";
    return enemy;
}

std::string Enemy::Name() const {
    return ContentTranslations::InCurrentLanguage(name, translations);
}

// Empty where there is no English text; unlike Name, it does not fall back to German.
std::string Enemy::translation() const {
    return ContentTranslations::English(translations);
}

void Enemy::SetTranslation(std::string english) {
    ContentTranslations::SetEnglish(translations, std::move(english));
}

// "undead" is found at index 4 of kKinds, which is its enum value, so the table must keep the
// enum's order. A stored "4" gives the same.
Kind Enemy::_Type() const {
    const KindTraits* named = std::ranges::find(kKinds, type_, &KindTraits::name);
    return named == std::end(kKinds) ? NumberOrFirstValue<Kind>(type_) : static_cast<Kind>(named - kKinds);
}

CombatSkin Enemy::_Variant() const {
    return CombatSkinFromName(variant_).value_or(NumberOrFirstValue<CombatSkin>(variant_));
}

CombatSkin Enemy::Variant() const {
    if (const CombatSkin stored = _Variant(); stored != noVariant) return stored;
    // Without a skin of its own, type "monster" wears dragon; a type number outside the table
    // wears armor.
    const KindTraits* traits = TraitsOf(_Type());
    return traits ? traits->defaultSkin : armor;
}

Kind Enemy::Type() const {
    // Type "human" with variant "ogre" fights as humanoid, because the skin is asked first.
    return Lookup(kKindBySkin, _Variant(), _Type());
}

std::string Enemy::AggregatedId() const {
    const KindTraits* traits = TraitsOf(Type());
    // Takes the German name and not Name(), so the id stays the same when the player changes the
    // language.
    return fmt::format("{}:{}:{}", name, traits ? traits->name : type_, image);
}

bool Enemy::HasBeastAnim() const {
    const Kind kind = Type();
    return kind == Kind::beast || kind == Kind::monster;
}

bool Enemy::IsAggressiveToDirection(NeighbourPosition position) const {
    const KindTraits* traits = isAggressive_ ? TraitsOf(Type()) : nullptr;
    return traits && std::ranges::count(traits->attacksTowards, position) > 0;
}

int Enemy::RealLevel(int baseLevel) const {
    // Level 2 gives 19 + 2 * 3 = 25 on base 19, but 20 + 2 * 4 = 28 on base 20. The sum is made in
    // double so that extreme levels cannot overflow an int, and the result is at least 1.
    const double steps = static_cast<double>(level) * EnemyStrengthMultiplicator(baseLevel);
    return std::max(1, engine::SaturateToInt(baseLevel + steps));
}

int Enemy::TokenIndex(int playerLevel, int baseLevel) const {
    // For player and base level 10, a real level of 10 gives a lead of -1 and index 0, 11 to 13
    // give 1, 14 gives 2, and 20 or more gives 4.
    const float lead = static_cast<float>(RealLevel(baseLevel)) - static_cast<float>(playerLevel) - 1;
    // Floor, not truncation: a lead of -1 must become -1 and not 0, or an equal enemy would count
    // as stronger.
    const float steps = std::floor(lead / static_cast<float>(EnemyStrengthMultiplicator(baseLevel)));
    return static_cast<int>(std::clamp(steps, -1.0f, 3.0f)) + 1;
}

void Enemy::JsonMembers(engine::json::Members& members) {
    members("id", id);
    members("name", name);
    ContentTranslations::JsonMembers(members, translations);
    // Type and variant pass as raw texts, so a value that names nothing is not replaced by its
    // fallback here.
    members("type", type_);
    members("variant", variant_);
    members("image", image);
    members("level", level);
    members("elite", elite);
    members("isAggressive", isAggressive_);
}

engine::Vec2 EnemyScale::GetScaleNormal(const Enemy& enemy) {
    // Goes by the resolved skin, so a "monster" without a variant is scaled as a dragon, 1.15; as
    // an elite it gets 1.15 * 1.05 = 1.2075.
    return Lookup(kScaleBySkin, enemy.Variant(), {1, 1});
}

engine::Vec2 EnemyScale::GetScale(const Enemy& enemy) {
    constexpr float kEliteFactor = 1.05f;
    return GetScaleNormal(enemy) * (enemy.elite ? kEliteFactor : 1.0f);
}

}  // namespace emberlore
