#include "engine/core/service.h"

#include "engine/core/runtime.h"

namespace engine {

ServiceRegistry& ServiceRegistry::Current() {
    return Runtime::Current().services();
}

size_t ServiceRegistry::NextSlot() {
    static size_t next = 0;
    return next++;
}

void ServiceRegistry::Keep(size_t slot, std::shared_ptr<void> service) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = std::move(service);
    makingOrder_.push_back(slot);
}

void ServiceRegistry::Clear() {
    while (!makingOrder_.empty()) {
        // Taken out first: a destructor may use, or even make, another service.
        const auto service = std::move(slots_[makingOrder_.back()]);
        makingOrder_.pop_back();
    }
}

}  // namespace engine
