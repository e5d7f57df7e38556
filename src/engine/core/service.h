#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// A service that holds nothing but memory (no file, thread or device) says so with
// `static constexpr bool kOnlyMemory = true;`, so that a registry that ends with its process may leave it.
template <class T>
concept OnlyMemory = requires { requires T::kOnlyMemory; };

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
        if (slot >= slots_.size() || !slots_[slot]) Keep(slot, std::make_shared<T>(), OnlyMemory<T>);
        return *static_cast<T*>(slots_[slot].get());
    }

    void Clear();
    // From now on Clear leaves the services that hold only memory to the system, which takes it back with the
    // process at once, where freeing thousands of pictures and sounds one by one is a good part of an end.
    // Every other service still ends in order. Only for a registry that ends with its process.
    void LeaveMemoryToTheSystem() { leavesMemory_ = true; }

private:
    static size_t NextSlot();
    void Keep(size_t slot, std::shared_ptr<void> service, bool onlyMemory);

    std::vector<std::shared_ptr<void>> slots_;
    std::vector<bool> onlyMemory_;  // by slot
    std::vector<size_t> makingOrder_;
    bool leavesMemory_ = false;
};

// The running engine's one T. State that would otherwise be a mutable static lives here: it outlasts every
// scene and ends with the engine, so a new Engine is as good as a new process. Main thread only.
template <class T>
T& Service() {
    return ServiceRegistry::Current().Get<T>();
}

}  // namespace engine
