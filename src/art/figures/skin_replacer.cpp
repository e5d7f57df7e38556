/*
 * Dresses a figure's skeleton in another look: it walks the active renderers below the spine bone,
 * swaps each sprite for the one of the same name in the chosen skin, then adjusts drawing orders
 * and the trail's end from rule tables. The part's name links object, sprite and order rule, so
 * all three must agree on it. The lookup map is filled on waking from the public one, which has to
 * be complete by then. The back-to-front list of parts comes from the same order rules, without
 * any figure.
 */
#include "art/figures/skin_replacer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/figures/figure_art.h"
#include "art/figures/figure_templates.h"
#include "art/figures/skin.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace emberlore {
namespace {

using enum CombatSkin;
using enum BodyPart;
using Parts = std::map<std::string_view, engine::SpriteRenderer*>;

struct TrailRule {
    float end;
    std::vector<CombatSkin> skins;
};

struct OrderRule {
    std::vector<CombatSkin> skins;
    std::vector<std::pair<BodyPart, int>> orders;
};

bool Contains(const std::vector<CombatSkin>& skins, CombatSkin skin) {
    return std::ranges::find(skins, skin) != skins.end();
}

// The first rule that lists the skin decides, and an unlisted skin gets 5.44: viking gives 2,
// witch gives -2.
float TrailEnd(CombatSkin skin) {
    constexpr float kLongBlade = 5.44f;
    static const TrailRule kRules[] = {
        {4.0f, {banditPlayer, assassine, pirate, marauder}},
        {3.0f,
         {bandit, craftsman, woman, highwayman, goblin, zombie, darkArmor, abnormity, pirateLeader,
          banditWoman, thug}},
        {2.0f, {viking, giant, scavenger, skeletonCloth, zombieMini}},
        {-2.0f, {banditBeard, witch, druid, fisherman, zombieMage, ghost, dork}},
    };
    for (const TrailRule& rule : kRules) {
        if (Contains(rule.skins, skin)) return rule.end;
    }
    return kLongBlade;
}

// Later rules override earlier ones.
const std::vector<OrderRule>& OrderRules() {
    // A skin may match several rules: vampire first gets ThighR 7 along with dragon, then 3 from
    // the next rule, while its ShinR stays at 6. Moving a rule can therefore change how a skin is
    // layered.
    static const std::vector<OrderRule> kRules = {
        {{beast, rodent, beastElk, karateBunny, rodentBig},
         {{Head, 5}, {ThighR, 3}, {ThighL, 3}, {ShinL, 2}, {ShinR, 2}}},
        {{undead, seaman, undeadBeast, dragonWarrior, skeletonCloth, skeletonGiant, demonKnight, barbarian,
          marauder, zombieMage, ghost, greatVardyn, deathKnight},
         {{ShoeL, 3}, {ShoeR, 3}}},
        {{demonKnight}, {{ShoulderL, 1}, {Back, 2}, {UpperArmL, 0}}},
        {{dragon, lizard, goblin, vampire, crocodile, demon, dragonHorned, harpy, tentacleMonster, hydra,
          lizardBig},
         {{ThighR, 7}, {ThighL, 3}, {ShinR, 6}, {ShoeR, 7}, {ShoeL, 3}, {ShoulderL, 2}}},
        {{vampire, demon, harpy}, {{ThighR, 3}}},
        {{banditPlayer, bandit,      banditBeard,   craftsman,  woman, viking, giant,     assassine,
          highwayman,   zombie,      abnormity,     pirate,     witch, druid,  scavenger, ghoul,
          fisherman,    banditWoman, vikingBerserk, zombieMini, thug,  dork},
         {{ThighR, 3}, {ThighL, 3}, {ShinL, 2}, {ShinR, 2}, {ShoeR, 3}, {ShoeL, 3}, {ShoulderL, 5}}},
        {{ghoul}, {{ShoulderL, 3}}},
        {{viking, giant, dwarf, dwarfLeader, vikingHunter, vikingLeader, lizard, lizardBig, crocodile, spider,
          spiderGiant, vikingBerserk},
         {{Head, 5}}},
    };
    return kRules;
}

// Parts that no matching rule names keep the order their renderer already has, and parts the
// figure lacks are passed over.
void SetDrawingOrder(CombatSkin skin, const Parts& parts) {
    for (const OrderRule& rule : OrderRules()) {
        if (!Contains(rule.skins, skin)) continue;
        for (const auto& [part, order] : rule.orders) {
            const auto found = parts.find(BodyPartName(part));
            if (found != parts.end()) found->second->sortingOrder = order;
        }
    }
}

// Not by activeInHierarchy: a figure may be dressed while the view it stands in is hidden.
void CollectPartRenderers(const engine::GameObject& object, std::vector<engine::SpriteRenderer*>& renderers) {
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        // The name tested is the parent's: renderers directly under "Ignore" are left out, but the
        // walk still goes on to their own children.
        if (renderer && object.name() != "Ignore") renderers.push_back(renderer);
        CollectPartRenderers(*child, renderers);
    }
}

}  // namespace

// Values that share a look point to the same Skin here; a value whose look has no entry is left
// out, and ReplaceSprites then does nothing for it.
void SkinReplacer::Awake() {
    for (const CombatSkin value : AllCombatSkins()) {
        if (const auto found = skins.find(LookOf(value)); found != skins.end())
            skinMapping_[value] = found->second;
    }
}

void SkinReplacer::ReplaceSprites(CombatSkin combatSkin, engine::GameObject& figure,
                                  engine::GameObject* xTrailEndPoint,
                                  const SpriteAction& actionOnSprite) const {
    const auto skin = skinMapping_.find(combatSkin);
    if (skin == skinMapping_.end()) return;
    const engine::GameObject* spine = figure.FindPath(kSpineBonePath);
    if (!spine) {
        engine::Log::Error("Cannot re-skin " + figure.Path() + ": it has no skeleton");
        return;
    }

    std::vector<engine::SpriteRenderer*> renderers;
    CollectPartRenderers(*spine, renderers);
    Parts parts;
    for (engine::SpriteRenderer* renderer : renderers) {
        // The object keeps the part's name for the next time, when there may be no sprite to tell it.
        engine::GameObject& object = renderer->gameObject();
        if (renderer->sprite) object.SetName(renderer->sprite->name);
        renderer->sprite = skin->second->GetSprite(object.name());
        // The key only views the object's name, so the name must not change again until the orders
        // are set.
        parts[object.name()] = renderer;
        // Also called for a part the skin lacks, whose sprite is now null, and before the drawing
        // orders are set.
        if (actionOnSprite) actionOnSprite(*renderer);
    }

    SetDrawingOrder(combatSkin, parts);
    if (xTrailEndPoint) xTrailEndPoint->transform().SetLocalPosition({0, TrailEnd(combatSkin), 0});
}

std::vector<BodyPart> PartsBackToFront(CombatSkin skin) {
    std::map<BodyPart, int> orders(std::begin(kPartOrders), std::end(kPartOrders));
    for (const OrderRule& rule : OrderRules()) {
        if (!Contains(rule.skins, skin)) continue;
        for (const auto& [part, order] : rule.orders) orders[part] = order;
    }
    const FigureShape shape = FigureShapeOf(skin);
    std::vector<BodyPart> parts;
    for (const auto& [part, order] : kPartOrders) parts.push_back(part);
    // Equal orders fall back to the bone's place in the enum: bandit has both thighs and both
    // shoes at 3, which puts these four as ThighL, ShoeL, ThighR, ShoeR. Parts equal in both keep
    // their sequence from kPartOrders.
    std::ranges::stable_sort(parts, {}, [&](BodyPart part) {
        return std::pair{orders[part], static_cast<int>(BoneOf(shape, part))};
    });
    return parts;
}

SkinReplacer* BuildSkinReplacer(engine::GameObject* parent) {
    // Awake copies from skins, which is filled only after AddComponent, so waking has to wait
    // until this batch ends on return.
    const engine::Runtime::WakeBatch wakeWhenComplete(engine::Runtime::Current());
    auto* object = engine::GameObject::Create("SkinReplacer", parent);
    auto* replacer = object->AddComponent<SkinReplacer>();
    for (const CombatSkin skin : SkinsWithOwnLook()) {
        replacer->skins[skin] = object->AddComponent<Skin>([skin] { return FigureSprites(skin); });
    }
    return replacer;
}

}  // namespace emberlore
