/*
 * Starts coroutines on host components and steps them frame by frame. Start runs a routine up to
 * its first wait, Run then polls the wait stored in the shared RoutineState and resumes the
 * innermost frame when it is over, and Cleanup frees ended entries. Stopping only sets a flag, so
 * a routine can stop the routines of its own host without its frame being destroyed under it.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, long long frame) {
    if (!routine.valid() || routine.done()) return {};
    if (!host.gameObject().activeInHierarchy() || host.IsDestroying()) {
        Log::Warning("Routine couldn't be started because the game object '" + host.gameObject().name() +
                     "' is inactive.");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->state = std::make_shared<RoutineState>();
    entry->host = WeakRef<Component>(&host);
    routine.handle().promise().state = entry->state;
    entry->state->leaf = routine.handle();
    // Moving a Routine hands over the handle but leaves the coroutine frame in place, so the leaf
    // set above stays valid.
    entry->top = std::move(routine);
    RoutineHandle handle{entry->state};
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    Resume(*raw, frame);
    return handle;
}

void RoutineScheduler::Resume(Entry& entry, long long frame) {
    entry.state->lastResumedFrame = frame;
    // Cleared before resuming, because the next co_await inside the body writes its new wait here;
    // clearing afterwards would erase it.
    entry.state->wait = RoutineWait{};
    entry.state->leaf.resume();
    if (entry.top.done()) {
        entry.finished = true;
        if (auto error = entry.top.handle().promise().error) LogEscapedException("routine", error);
    }
}

void RoutineScheduler::Stop(const Component& host) {
    for (auto& e : entries_) {
        if (e->host.get() == &host) e->state->stopped = true;
    }
}

void RoutineScheduler::Run(const TimeState& time) {
    // By index: a routine may start others.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->finished || e->state->stopped) continue;
        Component* host = e->host.get();
        if (!host || host->IsDestroying() || host->gameObject().IsDestroying()) {
            e->state->stopped = true;
            continue;
        }
        // A routine started with frame 7 is skipped while frameCount is 7 and can go on in frame 8
        // at the earliest.
        if (e->state->lastResumedFrame == time.frameCount) continue;
        auto& wait = e->state->wait;
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame: ready = true; break;
            case RoutineWait::Kind::GameTime: ready = time.time >= wait.until; break;
            case RoutineWait::Kind::RealTime: ready = time.unscaledTime >= wait.until; break;
            case RoutineWait::Kind::Condition:
                if (!Guard("routine condition", [&] { ready = wait.condition(); })) e->state->stopped = true;
                break;
        }
        if (ready && !e->state->stopped) Resume(*e, time.frameCount);
    }
}

void RoutineScheduler::Cleanup() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        return e->finished || e->state->stopped || !e->host || e->host->IsDestroying();
    });
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_) n += (!e->finished && !e->state->stopped && e->host) ? 1 : 0;
    return n;
}

// The deadline is fixed when this is called, not when the routine suspends: at game time 10.0,
// waiting 2.5 seconds gives 12.5.
detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameTime, Time::time() + seconds, {}}};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealTime, Time::unscaledTime() + seconds, {}}};
}

}  // namespace engine
