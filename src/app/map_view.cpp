#include "app/map_view.h"

#include "engine/render/camera.h"
#include "frame/startup/setup.h"
#include "frame/ui/kit.h"
#include "frame/views/reference_scene.h"

namespace emberlore {

using engine::GameObject;

void BuildMapView(GameObject& view, GameObject& gameController) {
    GameObject::Create("Camera", &view)->AddComponent<engine::Camera>();
    GameObject::Create("Player", &view)->SetTag(PlayerLife::kTag);
    const Box canvas = Box(*GameObject::Create("Canvas", &view)).Add<engine::ui::Canvas>();
    gameController.GetComponent<ReferenceScene>()->levelCanvas = &canvas.object();
}

}  // namespace emberlore
