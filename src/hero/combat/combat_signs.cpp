/*
 * Builds the signs that hang over a fighter's head, the glow behind an enemy figure and the links
 * from a fighter to its signs. BuildCombatSigns has to run first on a figure: it creates the
 * "CombatSigns" child that BuildHighlight and TakeCombatSigns look up by name, and both quietly do
 * nothing without it. Positions and sizes are in the figure's own units, so the signs follow its
 * scaling.
 */
#include "hero/combat/combat_signs.h"

#include <string>
#include <utility>

#include "art/combat_pictures.h"
#include "art/palette.h"
#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "hero/combat/health_controller.h"

namespace emberlore {

namespace {

// In the figure's units: it is 22 tall, with its origin halfway up.
constexpr engine::Vec3 kAboveHead{0.0f, 14.5f, 0.0f};
constexpr float kSignSize = 7.0f;
constexpr int kSignOrder = 40;  // over every part of both figures
// Measured from the figure's origin, while the glow hangs under "CombatSigns". BuildHighlight
// therefore takes the head offset off again: -2 - 14.5 gives a local y of -16.5, which lands at -2
// in the figure.
constexpr float kHighlightAboveOrigin = -2.0f;
constexpr float kHighlightSize = 30.0f;
constexpr int kHighlightOrder = -1;  // behind every part of the figure

struct SignRow {
    const char* name;
    const char* picture;
    // Rows that leave this out get 0 and share one spot.
    float lift = 0.0f;  // above the others
};

// A shrugged-off effect comes with the hit's own damage sign; it sits beside it, not over its number.
constexpr float kImmuneLift = 7.5f;

// The names are also the lookup keys in TakeCombatSigns, so a name changed here has to change
// there too. The immune rows are lifted by 7.5, half a unit more than the sign size of 7, so that
// they clear a sign shown in the common spot.
constexpr SignRow kSigns[] = {
    {"Blood", combat_pictures::kBloodSign},
    {"Scratch", combat_pictures::kScratchSign},
    {"Block", combat_pictures::kBlockSign},
    {"Crit", combat_pictures::kCritSign},
    {"Stun", combat_pictures::kStunSign},
    {"Miss", combat_pictures::kMissSign},
    {"StunImmune", combat_pictures::kStunImmuneSign, kImmuneLift},
    {"StaggeringImmune", combat_pictures::kStaggeringImmuneSign, kImmuneLift},
    {"BleedingImmune", combat_pictures::kBleedingImmuneSign, kImmuneLift},
};

}  // namespace

void BuildCombatSigns(engine::GameObject& figure, bool mirrored) {
    engine::GameObject* signs = engine::GameObject::Create("CombatSigns", &figure);
    signs->transform().SetLocalPosition(kAboveHead);
    // Two flips cancel out: under a figure scaled by -1 in x, another -1 gives 1 and the numbers
    // read normally. The flag therefore has to match how the figure itself is turned.
    signs->transform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    for (const SignRow& row : kSigns) {
        engine::GameObject* sign = engine::GameObject::Create(row.name, signs);
        sign->transform().SetLocalPosition({0.0f, row.lift, 0.0f});
        auto* picture = sign->AddComponent<engine::SpriteRenderer>();
        picture->sprite = engine::Pictures().Get(row.picture);
        picture->size = engine::Vec2{kSignSize, kSignSize};
        picture->sortingOrder = kSignOrder;
        engine::GameObject* number = engine::GameObject::Create("DamageText", sign);
        auto* label = number->AddComponent<engine::WorldText>();
        label->rect = engine::Rect::Around({}, {10.0f, 3.0f});
        label->style.fontSize = 2.6f;
        label->style.bold = true;
        label->color = palette::kCream;
        label->outline = palette::kInk;
        // One above the sign, 41 over 40, so that the picture never covers its number.
        label->sortingOrder = kSignOrder + 1;
        // The number is a child of the sign, so this hides both, and showing the sign brings both
        // back.
        sign->SetActive(false);
    }
}

void BuildHighlight(engine::GameObject& figure) {
    engine::GameObject* signs = figure.FindChild("CombatSigns");
    if (!signs) return;
    engine::GameObject* highlight = engine::GameObject::Create("Highlight", signs);
    // Around the middle of the body, below the signs.
    highlight->transform().SetLocalPosition({0.0f, kHighlightAboveOrigin - kAboveHead.y, 0.0f});
    auto* glow = highlight->AddComponent<engine::SpriteRenderer>();
    glow->sprite = engine::Pictures().Get(combat_pictures::kHighlightGlow);
    glow->size = engine::Vec2{kHighlightSize, kHighlightSize};
    glow->color = palette::kEmber;
    glow->sortingOrder = kHighlightOrder;
    highlight->AddComponent<engine::Animator>("Animators/Highlight");
}

// Links only the six signs below; the three immune signs and the glow stay reachable by name under
// "CombatSigns".
void TakeCombatSigns(HealthController& fighter, engine::GameObject& figure) {
    engine::GameObject* signs = figure.FindChild("CombatSigns");
    if (!signs) return;
    fighter.bloodSign = signs->FindChild("Blood");
    fighter.scratchSign = signs->FindChild("Scratch");
    fighter.blockSign = signs->FindChild("Block");
    fighter.critSign = signs->FindChild("Crit");
    fighter.stunSign = signs->FindChild("Stun");
    fighter.missSign = signs->FindChild("Miss");
}

void ShowPortrait(engine::ui::Image& image, engine::SpritePtr sprite) {
    // The null test comes before the move, because the parameter no longer holds the picture
    // afterwards.
    image.SetEnabled(sprite != nullptr);
    image.sprite = std::move(sprite);
}

}  // namespace emberlore
