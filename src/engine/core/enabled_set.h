#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/service.h"

namespace engine {

// The enabled components of one kind, in no particular order. Each holds a Membership and joins and leaves
// in OnEnable and OnDisable, both in constant time: a map switches thousands of them at once.
template <class T>
class EnabledSet {
public:
    class Membership {
    public:
        void Join(T& component) {
            auto& set = Service<EnabledSet>();
            index_ = set.components_.size();
            set.components_.push_back(&component);
            set.memberships_.push_back(this);
        }
        void Leave() {
            auto& set = Service<EnabledSet>();
            set.components_[index_] = set.components_.back();
            set.memberships_[index_] = set.memberships_.back();
            set.memberships_[index_]->index_ = index_;
            set.components_.pop_back();
            set.memberships_.pop_back();
        }

    private:
        size_t index_ = 0;
    };

    static const std::vector<T*>& All() { return Service<EnabledSet>().components_; }

private:
    std::vector<T*> components_;
    std::vector<Membership*> memberships_;
};

}  // namespace engine
