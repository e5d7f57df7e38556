/*
 * Holds all preferences in memory and writes changed keys to the installed store in batches. Reads
 * and writes through Prefs touch only the memory copy; each real change is noted by key and gets a
 * deadline. At the end of a frame a due batch is committed on another thread, while pause, quit
 * and explicit saves commit on the calling thread. At most one background commit runs at a time,
 * and its outcome is collected before another commit starts.
 */
#include "engine/store/preference_store.h"

#include <future>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace engine {
namespace {

// Leaves the write itself time to finish within the second we promise.
constexpr double kAutosaveDelay = 0.75;

class Preferences {
public:
    Preferences() {
        EngineEvents& events = Runtime::Current().events();
        connections_.push_back(events.frameEnded.Connect([this] { AutosaveWhenDue(); }));
        connections_.push_back(events.sceneChanged.Connect([this] { AutosaveNow(); }));
        connections_.push_back(events.pauseChanged.Connect([this](bool) { SaveOrLog(); }));
        connections_.push_back(events.quitting.Connect([this] { SaveOrLog(); }));
    }
    // Destroy steps run after the quit notice and may still change values.
    ~Preferences() { SaveOrLog(); }

    const PreferenceValues& values() const { return values_; }

    // Pending changes go to the old store first. If Load throws, the old store and its values stay
    // in use.
    void Install(std::shared_ptr<PreferenceStore> store) {
        SaveOrLog();
        values_ = store->Load();
        changed_.clear();
        store_ = std::move(store);
    }

    template <class T>
    T Get(std::string_view key) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }

    void Set(std::string_view key, PreferenceValue value) {
        const auto found = values_.find(key);
        // Writing the same value again causes no save. The kind counts too: float 1 over int 1 is
        // a change.
        if (found != values_.end() && found->second == value) return;
        values_.insert_or_assign(std::string(key), std::move(value));
        MarkChanged(std::string(key));
    }

    void Delete(const std::string& key) {
        if (values_.erase(key) > 0) MarkChanged(key);
    }

    void Save() {
        // Waits for a running autosave, so that its older values cannot land after the newer ones.
        // It also puts the keys of a failed one back among the changes.
        FinishAutosave();
        if (changed_.empty()) return;
        store_->Commit(Changes());
        // Not reached when Commit throws, so the keys stay pending for the next attempt.
        changed_.clear();
    }

    void SaveDurably() {
        Save();
        // Needed even when nothing was pending, since an earlier autosave may have committed
        // without syncing.
        store_->Sync();
    }

private:
    void MarkChanged(const std::string& key) {
        // The deadline counts from the first unsaved change: changes at 10.0 and 10.5 are both due
        // at 10.75. A value that changes every frame thus cannot put off the save.
        if (changed_.empty()) autosaveAt_ = Time::unscaledTime() + kAutosaveDelay;
        changed_.insert(key);
    }

    PreferenceChanges Changes() const {
        PreferenceChanges changes;
        for (const std::string& key : changed_) {
            const auto found = values_.find(key);
            // An empty optional tells the store to delete the key.
            changes[key] = found == values_.end() ? std::nullopt : std::optional(found->second);
        }
        return changes;
    }

    // On a thread of its own: a commit that checkpoints the log syncs the disk, which takes longer than a
    // frame.
    void AutosaveWhenDue() {
        // A commit still running is left alone and looked at again next frame, so the frame never
        // waits for the disk.
        if (autosave_.valid() && autosave_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        FinishAutosave();
        if (changed_.empty() || Time::unscaledTime() < autosaveAt_) return;
        // The thread gets its own copy of the changes and a share of the store, so the values may
        // change while it runs.
        autosave_ =
            std::async(std::launch::async, [store = store_, changes = Changes()] { store->Commit(changes); });
        // Comes after the launch, so that the keys stay pending if no thread can be started.
        beingSaved_ = std::exchange(changed_, {});
    }

    // The player is waiting for the new scene, which a commit on this thread would hold up.
    void AutosaveNow() {
        // If a commit is still running, the deadline already passed makes the rest go out at the
        // first frame end after it finishes.
        autosaveAt_ = Time::unscaledTime();
        AutosaveWhenDue();
    }

    void FinishAutosave() {
        if (!autosave_.valid()) return;
        try {
            // Waits if needed, rethrows what the commit threw and leaves the future invalid, so
            // each outcome is handled once.
            autosave_.get();
        } catch (const std::exception& error) {
            // Only names are put back. The retry takes the values current by then, so a newer
            // change is not overwritten by the failed one.
            for (const std::string& key : beingSaved_) MarkChanged(key);
            Report(error);
        }
    }

    void SaveOrLog() {
        try {
            Save();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

    // A full disk fails every attempt; once in the log is enough.
    void Report(const std::exception& error) {
        if (std::exchange(lastError_, error.what()) != error.what()) Log::Exception(error);
    }

    std::shared_ptr<PreferenceStore> store_ = std::make_shared<MemoryPreferenceStore>();
    PreferenceValues values_;
    std::set<std::string> changed_;
    // Keys handed to the last autosave, kept in case it fails.
    std::set<std::string> beingSaved_;
    double autosaveAt_ = 0.0;
    std::future<void> autosave_;
    std::string lastError_;
    // Declared last and so destroyed first, before the members that the handlers use.
    std::vector<Connection> connections_;
};

}  // namespace

void MemoryPreferenceStore::Commit(const PreferenceChanges& changes) {
    for (const auto& [key, value] : changes) {
        if (value) {
            values_[key] = *value;
        } else {
            values_.erase(key);
        }
    }
}

void Prefs::Install(std::shared_ptr<PreferenceStore> store) {
    Service<Preferences>().Install(std::move(store));
}

int Prefs::GetInt(std::string_view key) {
    return Service<Preferences>().Get<int>(key);
}

float Prefs::GetFloat(std::string_view key) {
    return Service<Preferences>().Get<float>(key);
}

std::string Prefs::GetString(std::string_view key) {
    return Service<Preferences>().Get<std::string>(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    Service<Preferences>().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Service<Preferences>().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Service<Preferences>().Set(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Service<Preferences>().values().contains(key);
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Service<Preferences>().values()) keys.push_back(entry.first);
    return keys;
}

void Prefs::DeleteKey(std::string_view key) {
    Service<Preferences>().Delete(std::string(key));
}

void Prefs::DeleteAll() {
    // Keys returns a copy, so deleting does not disturb the loop. Each key is marked as changed,
    // which removes it from the store at the next commit.
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Prefs::Save() {
    Service<Preferences>().Save();
}

void Prefs::SaveDurably() {
    Service<Preferences>().SaveDurably();
}

}  // namespace engine
