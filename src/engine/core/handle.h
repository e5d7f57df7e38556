#pragma once

#include <memory>

namespace engine {

// Shared by an object and every weak reference to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// A reference that may outlive what it points at: it reads as empty once the object is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U>
    WeakRef(U* object) {  // NOLINT: implicit on purpose, like a pointer
        if (object) {
            ptr_ = object;
            life_ = object->lifeToken();
        }
    }
    template <class U>
    WeakRef(const WeakRef<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const {
        auto life = life_.lock();
        return life && life->alive ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    template <class U>
    friend class WeakRef;
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace engine
