#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class PotionTrigger;

// The potions beside the hero, chosen with the block finger: sliding it onto one opens the holder, lifting
// it there drinks. The targets stay in place while the holder is closed so that a finger can reach them.
class PotionHolder final : public engine::Component {
public:
    enum class PotionKind { nothing = 0, heal = 1, power = 2, berserk = 3 };

    // Every target's enter and leave, heard by every holder in the scene.
    static engine::Signal<PotionTrigger&, PotionKind>& potionEnterEvent();
    static engine::Signal<PotionTrigger&, PotionKind>& potionExitEvent();

    void Init(bool healLearned, bool powerLearned, bool berserkLearned);
    void SetPotionStatus(bool healAvailable, bool powerAvailable, bool berserkAvailable);
    // Opens the holder while the finger blocks on a potion, closes it otherwise; a callback hears what the
    // finger was on as the holder closes.
    void CheckEnable(bool isBlocking, const std::function<void(PotionKind)>& finishedCallback);
    bool IsEnabled() const;
    void SetEnable();
    // Closes the holder; returns the potion under the finger.
    PotionKind SetDisable();

    engine::WeakRef<engine::GameObject> healPotion;
    engine::WeakRef<engine::GameObject> powerPotion;
    engine::WeakRef<engine::GameObject> berserkPotion;
    engine::WeakRef<PotionTrigger> healCollider;
    engine::WeakRef<PotionTrigger> powerCollider;
    engine::WeakRef<PotionTrigger> berserkCollider;
    bool healLearned = false;
    bool powerLearned = false;
    bool berserkLearned = false;
    engine::WeakRef<engine::GameObject> content;
    bool isBlocking = false;
    PotionKind Hover = PotionKind::nothing;
    // Which finger the targets answer: the fighter puts in its block finger. None answers without it.
    std::function<bool(int fingerId)> answersFinger;

private:
    void Start() override;
    void OnDestroy() override;
    void OnEnter(PotionKind kind);
    void OnExit(PotionKind kind);

    engine::Connection enterConnection_;
    engine::Connection exitConnection_;
};

// One potion's touch target: under the finger the potion grows and its indicator shows.
class PotionTrigger final : public engine::Component, public engine::ui::HoverHandler {
public:
    static constexpr float kHoverGrowth = 1.25f;

    void OnPointerEnter(const engine::ui::PointerEvent& event) override;
    void OnPointerExit(const engine::ui::PointerEvent& event) override;

    engine::WeakRef<engine::SpriteRenderer> potImage;
    engine::WeakRef<engine::SpriteRenderer> indicatorImage;
    engine::Vec2 originalScale{0.36f, 0.36f};
    PotionHolder::PotionKind Kind = PotionHolder::PotionKind::nothing;
    // The holder's choice of finger.
    std::function<bool(int fingerId)> answersFinger;

private:
    void OnDisable() override;
    void ShowHovered(bool hovered);

    int fingerId_ = -1;  // the finger on the target, -1 for none
};

// The row of potions on the combat screen: which exist, and how many healing potions are left.
class PotionBar final : public engine::Component {
public:
    void Init(bool showHeal, bool showPower, bool showBerserk, int potNumber);
    void ShowPots(bool showHeal, bool showPower, bool showBerserk);
    void UpdateUsage(int potNumber, bool usedPowerPot, bool usedBerserkPot);

    engine::WeakRef<engine::GameObject> healPot;
    engine::WeakRef<engine::GameObject> powerPot;
    engine::WeakRef<engine::GameObject> berserkPot;
    engine::WeakRef<engine::ui::Image> healPotImage;
    engine::WeakRef<engine::ui::Image> powerPotImage;
    engine::WeakRef<engine::ui::Image> berserkPotImage;
    engine::WeakRef<engine::ui::Text> healPotLabel;
};

// The bottle in the hero's hand, coloured as the potion he drinks.
class Pot final : public engine::Component {
public:
    void UseRedSprite() { Use(redSprite); }
    void UseYellowSprite() { Use(yellowSprite); }
    void UsePinkSprite() { Use(pinkSprite); }
    // Only while he drinks.
    void Show(bool shown);

    engine::SpritePtr redSprite;
    engine::SpritePtr yellowSprite;
    engine::SpritePtr pinkSprite;
    engine::WeakRef<engine::SpriteRenderer> bottle;

private:
    void Use(const engine::SpritePtr& sprite);
};

}  // namespace emberlore
