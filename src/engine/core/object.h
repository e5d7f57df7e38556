#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace engine {

// Base of everything the engine can destroy and weakly reference (game objects and components).
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    // True from the moment Destroy was called on it (or on an ancestor) until it is gone.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Runtime;
    friend class GameObject;
    std::shared_ptr<LifeToken> life_;
    bool destroying_ = false;
};

}  // namespace engine
