/*
 * Awake stores the component weakly in a service, so Instance gives the latest one to wake, or
 * null once it is gone.
 */
#include "frame/views/reference_scene.h"

#include "engine/core/service.h"

namespace emberlore {

namespace {

struct RunningScene {
    engine::WeakRef<ReferenceScene> references;
};

}  // namespace

ReferenceScene* ReferenceScene::Instance() {
    return engine::Service<RunningScene>().references.get();
}

void ReferenceScene::Awake() {
    engine::Service<RunningScene>().references = this;
}

}  // namespace emberlore
