/*
 * Holds timed callbacks in one flat list, each tied to its component by a weak reference, and
 * fires those that are due. Add stamps a growing order number on every entry; Cancel merely sets a
 * flag. Run collects and sorts what is due, calls it, and erases flagged and ownerless entries
 * last, so callbacks can add or cancel calls while it works.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace engine {

void DelayedCalls::Add(Component& owner, std::string name, double due, double every,
                       std::function<void()> fn) {
    entries_.push_back({.owner = WeakRef<Component>(&owner),
                        .name = std::move(name),
                        .due = due,
                        .every = every,
                        .fn = std::move(fn),
                        .order = nextOrder_++});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (auto& entry : entries_) {
        if (entry.owner.get() == &owner && entry.name == name) entry.cancelled = true;
    }
}

void DelayedCalls::Cancel(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry.owner.get() == &owner) entry.cancelled = true;
    }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.owner.get() == &owner && entry.name == name && !entry.cancelled;
    });
}

void DelayedCalls::Run(double now) {
    if (entries_.empty()) return;
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].cancelled && entries_[i].due <= now) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (entries_[a].due != entries_[b].due) return entries_[a].due < entries_[b].due;
        return entries_[a].order < entries_[b].order;
    });
    // Positions are swapped for order numbers because a callback can change entries_. A lookup by
    // number finds the right entry wherever it now sits, or shows that it is gone.
    std::vector<unsigned long long> orders;
    orders.reserve(due.size());
    for (size_t i : due) orders.push_back(entries_[i].order);
    for (auto order : orders) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == order; });
        if (it == entries_.end() || it->cancelled) continue;
        Component* owner = it->owner.get();
        if (!owner || owner->IsDestroying() || owner->gameObject().IsDestroying()) {
            it->cancelled = true;
            continue;
        }
        auto fn = it->fn;  // the entry may move while it runs
        // The entry is updated before fn runs, since a callback that adds a call may reallocate
        // the vector and leave it dangling.
        if (it->every < 0.0) {
            it->cancelled = true;
        } else {
            // Missed repeats are dropped, not caught up. With due 10.0 and every 0.5, a run at
            // 10.2 gives 10.5; a run at 11.3 also gets 10.5, which is already past, so the next is
            // 11.8.
            it->due += it->every;
            if (it->due <= now) it->due = now + it->every;
        }
        Guard("Invoke", [&] { fn(); });
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

size_t DelayedCalls::pendingCount() const {
    return static_cast<size_t>(
        std::ranges::count_if(entries_, [](const Entry& e) { return !e.cancelled && e.owner; }));
}

}  // namespace engine
