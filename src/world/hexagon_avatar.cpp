/*
 * Builds the figures that stand on the map and keeps their size, facing and drawing order in step
 * with the cell beneath them. A new figure hangs under a holder that is made once, and its sprite
 * parts are collected after each creation, because the drawing order is shifted part by part. An
 * enemy gets a fresh figure at each set-up, so its parts start from the template's own orders. The
 * hero's set-up keeps the figure and swaps its sprites, so it has to put the parts' first orders
 * back before shifting them anew.
 */
#include "world/hexagon_avatar.h"

#include <algorithm>

#include "art/figures/figure_templates.h"
#include "art/figures/skin_replacer.h"
#include "art/map_pictures.h"
#include "art/palette.h"
#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/text/world_text.h"
#include "frame/views/reference_scene.h"
#include "shared/enemy.h"
#include "world/auto_text_sizer.h"
#include "world/render_order.h"

namespace emberlore {

namespace {

// Null without a reference scene or replacer; the figure then keeps the sprites it has.
const SkinReplacer* Replacer() {
    const ReferenceScene* references = ReferenceScene::Instance();
    return references ? references->skinReplacer.get() : nullptr;
}

}  // namespace

CombatSkin EquippedSkin() {
    return HeroLookServices().equippedSkin();
}

void HexagonAvatar::CreateFigure(CombatSkin skin) {
    if (engine::GameObject* old = avatar.get()) engine::GameObject::Destroy(old);
    // The holder carries the place and scale on the map and is kept for later figures, so SetScale
    // and SetDirection on a figure never add up across replacements.
    if (!figureParent.get()) {
        engine::GameObject* holder = engine::GameObject::Create("Figure", &gameObject());
        holder->transform().SetLocalPosition(engine::Vec3(kFigureStand));
        holder->transform().SetLocalScale({kMapScale, kMapScale, 1.0f});
        figureParent = holder;
    }
    engine::GameObject* figure =
        engine::TemplateRegistry::Current().Instantiate(FigureTemplateFor(skin), figureParent.get());
    figure->transform().SetLocalPosition({0.0f, kFigureOriginAboveSoles, 0.0f});
    figure->AddComponent<MockAnimationMethods>();
    avatar = figure;
    anim = figure->GetComponent<engine::Animator>();
    if (const SkinReplacer* replacer = Replacer()) replacer->ReplaceSprites(skin, *figure);
    // Must follow every creation: until then enemyParts still lists the sprites of the figure just
    // destroyed.
    TakeParts();
}

void HexagonAvatar::TakeParts() {
    enemyParts.clear();
    if (const engine::GameObject* figure = avatar.get())
        enemyParts = figure->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void HexagonAvatar::SetScale(engine::Vec2 factor) {
    engine::GameObject* figure = avatar.get();
    if (!figure) return;
    engine::Transform& transform = figure->transform();
    // Multiplies the present scale, so a second call adds to the first.
    transform.SetLocalScale({transform.localScale().x * factor.x, transform.localScale().y * factor.y, 1.0f});
    // Keeps the soles on the ground while the figure grows. With an origin h above the soles and a
    // factor of 1.5, the origin rises from h to h + 0.5h = 1.5h, just the height that the enlarged
    // legs need. This holds for a figure whose y scale was 1 before.
    transform.SetLocalPosition({transform.localPosition().x,
                                transform.localPosition().y + (factor.y - 1.0f) * kFigureOriginAboveSoles,
                                0.0f});
}

void HexagonAvatar::SetDirection(float xDiff) {
    engine::GameObject* figure = avatar.get();
    if (!figure || xDiff == 0.0f) return;
    engine::Transform& transform = figure->transform();
    const engine::Vec3 scale = transform.localScale();
    // A positive x scale faces left. Moving right (xDiff 2) turns a scale of 1 into -1; a second
    // step to the right finds -1 and changes nothing. An xDiff of 0 keeps the facing.
    if ((xDiff > 0 && scale.x > 0) || (xDiff < 0 && scale.x < 0))
        transform.SetLocalScale({-scale.x, scale.y, scale.z});
}

void HexagonAvatar::SetRenderOrder(int newRenderIndex, bool initial) {
    // The parts keep their order among themselves, since all move by the same amount. The initial
    // call adds the cell's index and the enemy base to the template's orders; later calls add only
    // the difference. From cell index 100 to 130 the shift is 30. A second initial call on the
    // same parts would add the base twice.
    const int shift = initial ? newRenderIndex + RenderOrder::ENEMY_START : newRenderIndex - renderIndex;
    for (engine::SpriteRenderer* part : enemyParts) part->sortingOrder += shift;
    renderIndex = newRenderIndex;
}

void HexagonAvatar::StartAttackAnim() {
    if (engine::Animator* animator = anim.get()) animator->SetTrigger("attack");
}

namespace {

void SetOrder(engine::SpriteRenderer* renderer, int order) {
    if (renderer) renderer->sortingOrder = order;
}

}  // namespace

engine::SpriteRenderer* AddMapPicture(engine::GameObject& parent, std::string name, std::string_view path,
                                      engine::Vec2 at) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), &parent);
    object->transform().SetLocalPosition(engine::Vec3(at));
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // With an empty path the renderer stays without a sprite, for the caller to fill.
    if (!path.empty()) renderer->sprite = engine::Pictures().Get(path);
    return renderer;
}

engine::WorldText* AddFittedLabel(engine::GameObject& parent, engine::Color color) {
    // The sizer reckons in units of about a twentieth of a font size; the label is scaled down to the cell.
    constexpr float kLabelScale = 0.05f;
    engine::GameObject* name = engine::GameObject::Create("Name", &parent);
    name->transform().SetLocalPosition(engine::Vec3(map_pictures::kCellLabel.centre));
    name->transform().SetLocalScale({kLabelScale, kLabelScale, 1.0f});
    auto* label = name->AddComponent<engine::WorldText>();
    // Divided by the scale so that the label still covers the cell's label area: a width of 2
    // becomes 40 units, which the scale of 0.05 brings back to 2.
    label->rect = engine::Rect::Around({}, map_pictures::kCellLabel.size / kLabelScale);
    label->style.bold = true;
    label->color = color;
    // Sits on the label's own object, where SetEnemyText looks for it.
    name->AddComponent<AutoTextSizer>()->textMesh = label;
    return label;
}

void HexagonEnemy::Build(engine::GameObject& root) {
    auto* enemy = root.AddComponent<HexagonEnemy>();
    enemy->sockel = AddMapPicture(root, "Sockel", map_pictures::kEnemyBase);
    enemy->shadow = AddMapPicture(root, "Shadow", map_pictures::kShadow);
    enemy->enemyQuestMarker = AddMapPicture(root, "Halo", map_pictures::kQuestEnemyHalo);
    enemy->enemyElite = AddMapPicture(root, "Elite", map_pictures::kEliteMark);
    enemy->enemyStones = AddMapPicture(root, "Stones", map_pictures::kDefeatedStones);
    enemy->tokenFrame = AddMapPicture(root, "TokenFrame", map_pictures::kTokenFrame);
    enemy->enemyToken = AddMapPicture(root, "Token", map_pictures::kLevelTokens[0]);
    enemy->sockelBanner = AddMapPicture(root, "Banner", map_pictures::kNameBanner);
    for (const char* token : map_pictures::kLevelTokens)
        enemy->tokenSprites.push_back(engine::Pictures().Get(token));

    enemy->enemyLabel = AddFittedLabel(root, palette::kCream);
}

void HexagonEnemy::Initialize(int spriteIndex, int cellRenderIndex, const Enemy& enemy) {
    SetEnemyToken(spriteIndex);
    SetEnemyText(enemy.Name());
    // The figure must exist before the steps below, since waking, animating, scaling and ordering
    // all act on the current one.
    CreateFigure(enemy.Variant());
    SetEnemyAlive();
    if (engine::Animator* animator = anim.get()) animator->SetBool("isBeast", enemy.HasBeastAnim());
    SetScale(EnemyScale::GetScale(enemy));
    // An elite quest enemy goes without the halo.
    if (engine::SpriteRenderer* halo = enemyQuestMarker.get())
        halo->gameObject().SetActive(enemy.IsQuestEnemy() && !enemy.elite);
    SetRenderOrder(cellRenderIndex, true);
    SetOrder(enemyQuestMarker.get(), cellRenderIndex + RenderOrder::ENEMY_AGGRESSIVE);
    SetOrder(enemyElite.get(), cellRenderIndex + RenderOrder::ENEMY_ELITE);
    SetOrder(shadow.get(), cellRenderIndex + RenderOrder::ENEMY_SHADOW);
    SetOrder(sockel.get(), cellRenderIndex + RenderOrder::SOCKEL);
    SetOrder(tokenFrame.get(), cellRenderIndex + RenderOrder::TOKEN_FRAME);
    SetOrder(enemyToken.get(), cellRenderIndex + RenderOrder::ENEMY_TOKEN);
    SetOrder(sockelBanner.get(), cellRenderIndex + RenderOrder::SOCKEL_BANNER);
    // The stones share the figure's base order; of the two, only one is shown at a time.
    SetOrder(enemyStones.get(), cellRenderIndex + RenderOrder::ENEMY_START);
    if (engine::WorldText* label = enemyLabel.get())
        label->sortingOrder = cellRenderIndex + RenderOrder::ENEMY_LABEL;
}

void HexagonEnemy::SetEnemyToken(int spriteIndex) {
    engine::SpriteRenderer* token = enemyToken.get();
    // An empty list must leave here, as the clamp below would get an upper bound of -1.
    if (!token || tokenSprites.empty()) return;
    token->sprite = tokenSprites[static_cast<size_t>(
        std::clamp(spriteIndex, 0, static_cast<int>(tokenSprites.size()) - 1))];
}

void HexagonEnemy::SetEnemyText(const std::string& text) {
    engine::WorldText* label = enemyLabel.get();
    if (!label) return;
    label->text = text;
    // The size depends on the text, so it is fitted again after each change.
    if (auto* sizer = label->GetComponent<AutoTextSizer>()) sizer->AdjustText();
}

// Leaves the halo alone, though SetEnemyDead hides it; Initialize decides on the halo afterwards.
void HexagonEnemy::SetEnemyAlive() {
    if (engine::GameObject* figure = avatar.get()) figure->SetActive(true);
    if (engine::SpriteRenderer* stones = enemyStones.get()) stones->gameObject().SetActive(false);
}

void HexagonEnemy::SetEnemyDead() {
    if (engine::GameObject* figure = avatar.get()) figure->SetActive(false);
    if (engine::SpriteRenderer* halo = enemyQuestMarker.get()) halo->gameObject().SetActive(false);
    if (engine::SpriteRenderer* stones = enemyStones.get()) stones->gameObject().SetActive(true);
}

void PlayerAvatar::Initialize(int cellRenderIndex) {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isBeast", false);
    const CombatSkin equipped = EquippedSkin();
    const bool changed = currentSkin != static_cast<int>(equipped);
    if (changed) {
        // The first change notes the parts' orders before any shift. Later changes restore them,
        // because the initial call below adds the full base again: a part of order 3 on cell index
        // 100 would otherwise carry that 100 along to its next cell.
        if (originalOrder.empty()) {
            for (const engine::SpriteRenderer* part : enemyParts) originalOrder.push_back(part->sortingOrder);
        } else {
            for (size_t i = 0; i < enemyParts.size() && i < originalOrder.size(); ++i)
                enemyParts[i]->sortingOrder = originalOrder[i];
        }
        if (const SkinReplacer* replacer = Replacer(); replacer && avatar.get())
            replacer->ReplaceSprites(equipped, *avatar);
        currentSkin = static_cast<int>(equipped);
    }
    // With the same skin the parts are already shifted, so only the difference between the cells
    // is added.
    SetRenderOrder(cellRenderIndex, changed);
}

void PlayerAvatar::SetRenderOrder(int newRenderIndex, bool initial) {
    HexagonAvatar::SetRenderOrder(newRenderIndex, initial);
    // The ring is set outright rather than shifted, so it needs no initial case.
    if (engine::SpriteRenderer* ring = outerRing.get())
        ring->sortingOrder = newRenderIndex + RenderOrder::ENEMY_SHADOW;
}

// The flag stays set until EndWalking clears it, so each walk needs both calls.
void PlayerAvatar::StartWalking() {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isWalking", true);
}

void PlayerAvatar::EndWalking() {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isWalking", false);
}

}  // namespace emberlore
