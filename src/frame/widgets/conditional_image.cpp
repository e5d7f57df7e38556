/*
 * Picks the task button's icon once, at start, from the task mode preference, and shows it through
 * the shared setImage.
 */
#include "frame/widgets/conditional_image.h"

#include "art/icon_pictures.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "frame/preference_keys.h"

namespace emberlore {

void ConditionalImage::setImage(engine::SpritePtr shown) {
    auto* image = GetComponent<engine::ui::Image>();
    // Tested before the move below, which may leave `shown` empty.
    image->SetEnabled(shown != nullptr);
    image->sprite = std::move(shown);
}

ConditionalImageTaskButton& ConditionalImageTaskButton::AddTo(engine::GameObject& icon) {
    auto& image = *icon.AddComponent<ConditionalImageTaskButton>();
    image.sprite = engine::Pictures().Get(icon_pictures::kTasks);
    image.alternateSprite = engine::Pictures().Get(icon_pictures::kLeaderboards);
    return image;
}

void ConditionalImageTaskButton::UseAlternative() {
    // Any value other than 1 gives the alternate sprite.
    setImage(prefs::kTasksOn.Get() == 1 ? sprite : alternateSprite);
}

}  // namespace emberlore
