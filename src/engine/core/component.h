#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

// Behaviour attached to a game object. The engine calls, in order: Awake when the component exists on an
// active object of a loaded scene; OnEnable whenever it becomes active and enabled; Start once before its
// first Update; Update and LateUpdate each frame while active and enabled; OnDisable; OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Named delayed calls in scaled game time. Several calls of one name may be pending; they fire while the
    // object is inactive and die with the component.
    void Invoke(std::string name, double delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, double first, double every, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Starts a routine hosted by this component: it runs at once up to its first wait and is resumed once a
    // frame after that. It ends when this component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Keeps a signal connection for as long as this component lives.
    void Track(Connection connection) { connections_.push_back(std::move(connection)); }

    // A small number for the component's class, the same for every component of that class.
    uint32_t kind() const { return kind_; }
    // The number for a class, handed out when its first component is attached.
    static uint32_t KindOf(const std::type_info& type);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A message sent to this object by name (see GameObject::SendMessage).
    virtual void OnMessage(std::string_view method, std::string_view argument) {
        (void)method;
        (void)argument;
    }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Runtime;
    friend class GameObject;

    Runtime& runtime() const;

    // Most components never update; these defaults take them out of the frame loop after one call. They are
    // private so that an override cannot call them by mistake.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }

    GameObject* gameObject_ = nullptr;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyNotified_ = false;
    size_t registryIndex_ = static_cast<size_t>(-1);
    size_t updateSlot_ = static_cast<size_t>(-1);
    size_t lateUpdateSlot_ = static_cast<size_t>(-1);
    uint32_t kind_ = 0;
    std::vector<Connection> connections_;
};

// The component as a T, or null. Each kind of component is cast once and the answer kept, so that a lookup
// on a busy frame costs an index instead of a dynamic_cast with its name compares.
template <class T>
T* KindCast(Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        static std::vector<int8_t> answers;  // per kind: 0 not asked yet, 1 a T, -1 not a T
        const uint32_t kind = component.kind();
        if (kind >= answers.size()) answers.resize(kind + 1, 0);
        int8_t& answer = answers[kind];
        if (answer == 0) answer = dynamic_cast<T*>(&component) ? 1 : -1;
        if (answer < 0) return nullptr;
        if constexpr (requires(Component * c) { static_cast<T*>(c); })
            return static_cast<T*>(&component);
        else
            return dynamic_cast<T*>(&component);  // T is not a component, only an interface that some have
    }
}

}  // namespace engine

// Component::GetComponent needs the full GameObject.
#include "engine/core/game_object.h"
