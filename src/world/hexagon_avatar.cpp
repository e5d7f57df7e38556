#include "world/hexagon_avatar.h"

#include "engine/core/engine.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "frame/views/reference_scene.h"
#include "hero/enemy.h"
#include "hero/skins/figure_templates.h"
#include "hero/skins/skin_replacer.h"
#include "world/hexagon_game.h"

namespace emberlore {

namespace {

const SkinReplacer* Replacer() {
    const ReferenceScene* references = ReferenceScene::Instance();
    return references ? references->skinReplacer.get() : nullptr;
}

}  // namespace

CombatSkin EquippedSkin() {
    return CombatSkin::banditPlayer;
}

void HexagonAvatar::CreateFigure(CombatSkin skin) {
    if (engine::GameObject* old = avatar.get()) engine::GameObject::Destroy(old);
    engine::GameObject* parent = figureParent.get() ? figureParent.get() : &gameObject();
    engine::GameObject* figure = engine::Engine::Current().templates().Instantiate(FigureTemplateFor(skin), parent);
    figure->transform().localPosition = {0.0f, kFigureOriginAboveSoles, 0.0f};
    avatar = figure;
    anim = figure->GetComponent<engine::Animator>();
    if (const SkinReplacer* replacer = Replacer()) replacer->ReplaceSprites(skin, *figure);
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
    transform.localScale = {transform.localScale.x * factor.x, transform.localScale.y * factor.y, 1.0f};
    transform.localPosition = {transform.localPosition.x,
                               transform.localPosition.y + (factor.y - 1.0f) * kFigureOriginAboveSoles, 0.0f};
}

void HexagonAvatar::SetDirection(float xDiff) {
    engine::GameObject* figure = avatar.get();
    if (!figure || xDiff == 0.0f) return;
    float& scale = figure->transform().localScale.x;
    if ((xDiff > 0 && scale > 0) || (xDiff < 0 && scale < 0)) scale = -scale;
}

void HexagonAvatar::SetRenderOrder(int newRenderIndex, bool initial) {
    const int shift = initial ? newRenderIndex + RenderOrder::ENEMY_START : newRenderIndex - renderIndex;
    for (engine::SpriteRenderer* part : enemyParts) part->sortingOrder += shift;
    renderIndex = newRenderIndex;
}

void HexagonAvatar::StartAttackAnim() {
    if (engine::Animator* animator = anim.get()) animator->SetTrigger("attack");
}

void HexagonEnemy::Initialize(int cellRenderIndex, const Enemy& enemy) {
    CreateFigure(enemy.Variant());
    if (engine::Animator* animator = anim.get()) animator->SetBool("isBeast", enemy.HasBeastAnim());
    SetScale(EnemyScale::GetScale(enemy));
    SetRenderOrder(cellRenderIndex, true);
    if (auto* shadowPicture = shadow.get() ? shadow->GetComponent<engine::SpriteRenderer>() : nullptr)
        shadowPicture->sortingOrder = cellRenderIndex + RenderOrder::ENEMY_SHADOW;
    if (auto* stones = enemyStones.get() ? enemyStones->GetComponent<engine::SpriteRenderer>() : nullptr)
        stones->sortingOrder = cellRenderIndex + RenderOrder::ENEMY_START;
    SetEnemyAlive();
}

void HexagonEnemy::SetEnemyAlive() {
    if (engine::GameObject* figure = avatar.get()) figure->SetActive(true);
    if (engine::GameObject* stones = enemyStones.get()) stones->SetActive(false);
}

void HexagonEnemy::SetEnemyDead() {
    if (engine::GameObject* figure = avatar.get()) figure->SetActive(false);
    if (engine::GameObject* stones = enemyStones.get()) stones->SetActive(true);
}

void PlayerAvatar::Initialize(int cellRenderIndex) {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isBeast", false);
    const CombatSkin equipped = EquippedSkin();
    const bool changed = currentSkin != static_cast<int>(equipped);
    if (changed) {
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
    SetRenderOrder(cellRenderIndex, changed);
}

void PlayerAvatar::SetRenderOrder(int newRenderIndex, bool initial) {
    HexagonAvatar::SetRenderOrder(newRenderIndex, initial);
    if (engine::SpriteRenderer* ring = outerRing.get()) ring->sortingOrder = newRenderIndex + RenderOrder::ENEMY_SHADOW;
}

void PlayerAvatar::StartWalking() {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isWalking", true);
}

void PlayerAvatar::EndWalking() {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isWalking", false);
}

}  // namespace emberlore
