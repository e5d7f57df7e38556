/*
 * Times a press from pointer down and ends it in one of two ways: on release, or from Update as
 * soon as it has lasted long enough.
 */
#include "frame/widgets/click.h"

#include "engine/audio/sound_library.h"
#include "engine/core/time.h"
#include "frame/views/scene_behavior.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {
constexpr double kLongPressSeconds = 0.5;
}

Click& Click::AddTo(engine::GameObject& object) {
    Click& click = *object.AddComponent<Click>();
    click.shortClickSound = engine::Sounds().Get(sound_paths::kShortClick);
    click.longClickSound = engine::Sounds().Get(sound_paths::kLongClick);
    return click;
}

void Click::OnPointerDown(const engine::ui::PointerEvent&) {
    isDown_ = true;
    downTime_ = engine::Time::time();
}

void Click::OnPointerClick(const engine::ui::PointerEvent&) {
    // After a long press has fired, the release may still arrive here and must not count as a
    // second press.
    if (isDown_) EndPress();
}

void Click::Update() {
    if (isDown_ && IsLong()) EndPress();
}

bool Click::IsLong() const {
    return engine::Time::time() - downTime_ > kLongPressSeconds;
}

void Click::EndPress() {
    // Cleared before the check, so that a cancelled press is over too and Update does not ask
    // again next frame.
    isDown_ = false;
    if (checkBeforeClick && checkBeforeClick()) return;
    const bool isLong = IsLong();
    SceneBehavior::PlaySound(isLong ? longClickSound : shortClickSound);
    (isLong ? onLongClick : onClick).Raise();
}

}  // namespace emberlore
