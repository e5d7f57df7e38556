/*
 * Plays the clip on the game controller's audio source, so the sound needs none in the view.
 */
#include "frame/views/scene_behavior.h"

#include "engine/audio/audio_source.h"
#include "frame/utility.h"

namespace emberlore {

void SceneBehavior::PlaySound(const engine::AudioClipPtr& clip) {
    Utility::GetGameControllerComponent<engine::AudioSource>()->PlayOneShot(clip);
}

}  // namespace emberlore
