#include "engine/core/service.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Still reachable, so that leak checks tell what was left on purpose from a leak.
std::vector<std::shared_ptr<void>>& LeftToTheSystem() {
    static auto* const left = new std::vector<std::shared_ptr<void>>();
    return *left;
}

}  // namespace

ServiceRegistry& ServiceRegistry::Current() {
    return Runtime::Current().services();
}

size_t ServiceRegistry::NextSlot() {
    static size_t next = 0;
    return next++;
}

void ServiceRegistry::Keep(size_t slot, std::shared_ptr<void> service, bool onlyMemory) {
    if (slot >= slots_.size()) {
        slots_.resize(slot + 1);
        onlyMemory_.resize(slot + 1);
    }
    slots_[slot] = std::move(service);
    onlyMemory_[slot] = onlyMemory;
    makingOrder_.push_back(slot);
}

void ServiceRegistry::Clear() {
    while (!makingOrder_.empty()) {
        const size_t slot = makingOrder_.back();
        // Taken out first: a destructor may use, or even make, another service.
        auto service = std::move(slots_[slot]);
        makingOrder_.pop_back();
        if (leavesMemory_ && onlyMemory_[slot]) LeftToTheSystem().push_back(std::move(service));
    }
}

}  // namespace engine
