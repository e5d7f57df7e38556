/*
 * Lets a finger choose a potion while the hero blocks, and shows which potions are left. A
 * PotionTrigger follows one finger and raises shared enter and exit signals; PotionHolder turns
 * them into Hover and, together with isBlocking, opens or closes its content through CheckEnable.
 * Init has to run before SetPotionStatus, which shows only potions recorded as learned. PotionBar
 * and Pot just display state handed to them and take no part in the choice.
 */
#include "hero/combat/potions.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace emberlore {

namespace {

// One pair of signals shared by all triggers and holders, so a trigger needs no reference to its
// holder.
struct PotionEvents {
    engine::Signal<PotionTrigger&, PotionHolder::PotionKind> enter;
    engine::Signal<PotionTrigger&, PotionHolder::PotionKind> exit;
};

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

engine::Signal<PotionTrigger&, PotionHolder::PotionKind>& PotionHolder::potionEnterEvent() {
    return engine::Service<PotionEvents>().enter;
}

engine::Signal<PotionTrigger&, PotionHolder::PotionKind>& PotionHolder::potionExitEvent() {
    return engine::Service<PotionEvents>().exit;
}

void PotionHolder::Start() {
    enterConnection_ = potionEnterEvent().Connect([this](PotionTrigger&, PotionKind kind) { OnEnter(kind); });
    exitConnection_ = potionExitEvent().Connect([this](PotionTrigger&, PotionKind kind) { OnExit(kind); });
}

// The handlers capture this, so they must be cut before the holder goes; a later raise would
// otherwise call into a dead object.
void PotionHolder::OnDestroy() {
    enterConnection_.Disconnect();
    exitConnection_.Disconnect();
}

void PotionHolder::OnEnter(PotionKind kind) {
    Hover = kind;
    // The empty callback means that hovering can open or close the holder but never reports a
    // choice.
    CheckEnable(isBlocking, {});
}

void PotionHolder::OnExit(PotionKind kind) {
    // Leaving one potion after entering the next must not forget the next.
    if (kind == Hover) Hover = PotionKind::nothing;
    CheckEnable(isBlocking, {});
}

void PotionHolder::Init(bool heal, bool power, bool berserk) {
    gameObject().SetActive(heal || power || berserk);
    // Reads answersFinger at the time of the touch, so it may be set or replaced after Init; while
    // it is unset, no finger is answered.
    const auto answers = [this](int fingerId) { return answersFinger && answersFinger(fingerId); };
    for (const auto& [target, kind] : {std::pair{healCollider, PotionKind::heal},
                                       {powerCollider, PotionKind::power},
                                       {berserkCollider, PotionKind::berserk}}) {
        if (!target) continue;
        target->Kind = kind;
        target->answersFinger = answers;
    }
    healLearned = heal;
    powerLearned = power;
    berserkLearned = berserk;
}

void PotionHolder::SetPotionStatus(bool healAvailable, bool powerAvailable, bool berserkAvailable) {
    Show(healPotion, healAvailable && healLearned);
    Show(powerPotion, powerAvailable && powerLearned);
    Show(berserkPotion, berserkAvailable && berserkLearned);
}

// The callback runs only when this call closes an open holder. If the finger slides off heal
// during a block, OnExit clears Hover and closes the content without a callback; the later call
// with blocking false finds it closed and reports nothing.
void PotionHolder::CheckEnable(bool blocking, const std::function<void(PotionKind)>& finishedCallback) {
    isBlocking = blocking;
    if (isBlocking && Hover != PotionKind::nothing) {
        if (!IsEnabled()) SetEnable();
    } else if (IsEnabled()) {
        const PotionKind chosen = SetDisable();
        if (finishedCallback) finishedCallback(chosen);
    }
}

bool PotionHolder::IsEnabled() const {
    return content && content->activeSelf();
}

void PotionHolder::SetEnable() {
    Show(content, true);
}

PotionHolder::PotionKind PotionHolder::SetDisable() {
    Show(content, false);
    return Hover;
}

void PotionTrigger::OnPointerEnter(const engine::ui::PointerEvent& event) {
    // The first accepted finger owns the trigger until it leaves; -1 means that none does.
    if (fingerId_ >= 0 || !answersFinger || !answersFinger(event.fingerId)) return;
    fingerId_ = event.fingerId;
    ShowHovered(true);
    PotionHolder::potionEnterEvent().Raise(*this, Kind);
}

void PotionTrigger::OnPointerExit(const engine::ui::PointerEvent& event) {
    if (event.fingerId != fingerId_) return;
    fingerId_ = -1;
    ShowHovered(false);
    PotionHolder::potionExitEvent().Raise(*this, Kind);
}

void PotionTrigger::OnDisable() {
    ShowHovered(false);
    // A potion hidden under the finger (the last one drunk) would otherwise stay chosen, and the holder
    // would open on the next block wherever the finger is.
    if (fingerId_ >= 0) {
        fingerId_ = -1;
        PotionHolder::potionExitEvent().Raise(*this, Kind);
    }
}

void PotionTrigger::ShowHovered(bool hovered) {
    // Scales from originalScale rather than the current scale, so repeated calls don't add up.
    const engine::Vec2 scale = hovered ? originalScale * kHoverGrowth : originalScale;
    if (potImage) potImage->transform().SetLocalScale({scale.x, scale.y, 1.0f});
    if (indicatorImage) indicatorImage->SetEnabled(hovered);
}

void PotionBar::Init(bool showHeal, bool showPower, bool showBerserk, int potNumber) {
    const bool any = showHeal || showPower || showBerserk;
    gameObject().SetActive(any);
    if (!any) return;
    ShowPots(showHeal, showPower, showBerserk);
    // Starts with the power and berserk potions shown as unused.
    UpdateUsage(potNumber, false, false);
}

void PotionBar::ShowPots(bool showHeal, bool showPower, bool showBerserk) {
    Show(healPot, showHeal);
    Show(powerPot, showPower);
    Show(berserkPot, showBerserk);
}

void PotionBar::UpdateUsage(int potNumber, bool usedPowerPot, bool usedBerserkPot) {
    if (healPotImage) healPotImage->SetEnabled(potNumber > 0);
    if (engine::ui::Text* label = healPotLabel.get()) {
        label->text = std::to_string(potNumber);
        // The number sits on a disc of its own, which goes with it.
        engine::GameObject* disc = label->gameObject().parent();
        (disc && disc != healPot.get() ? disc : &label->gameObject())->SetActive(potNumber > 0);
    }
    if (powerPotImage) powerPotImage->SetEnabled(!usedPowerPot);
    if (berserkPotImage) berserkPotImage->SetEnabled(!usedBerserkPot);
}

void Pot::Show(bool shown) {
    if (bottle && bottle->enabled() != shown) bottle->SetEnabled(shown);
}

// Changes the picture only; whether the bottle is visible stays with Show.
void Pot::Use(const engine::SpritePtr& sprite) {
    if (bottle) bottle->sprite = sprite;
}

}  // namespace emberlore
