#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Holds at most one object of each type, made on first use and destroyed in reverse order of making.
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;
    ~ServiceRegistry() { Clear(); }

    // The registry of the running engine; throws when there is none.
    static ServiceRegistry& Current();

    template <class T>
    T& Get() {
        static const size_t slot = NextSlot();
        if (slot >= slots_.size() || !slots_[slot]) Keep(slot, std::make_shared<T>());
        return *static_cast<T*>(slots_[slot].get());
    }

    void Clear();

private:
    static size_t NextSlot();
    void Keep(size_t slot, std::shared_ptr<void> service);

    std::vector<std::shared_ptr<void>> slots_;
    std::vector<size_t> makingOrder_;
};

// The running engine's one T. State that would otherwise be a mutable static lives here: it outlasts every
// scene and ends with the engine, so a new Engine is as good as a new process. Main thread only.
template <class T>
T& Service() {
    return ServiceRegistry::Current().Get<T>();
}

}  // namespace engine
