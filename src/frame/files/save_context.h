#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "frame/files/serialization_error.h"

namespace emberlore {

struct SaveJob {
    std::string path;
    // Writes the snapshot it holds, on the save thread; throws SerializationError. With `syncFolder`, the
    // new name is on the disk only once that has run.
    std::function<void()> write;
    bool isRetry = false;
    // Makes the names in `folder` durable; throws SerializationError. Jobs of one folder share it: a pass
    // runs it once, after all of its writes.
    std::string folder;
    std::function<void()> syncFolder;
};

// The save queue and the thread that works it off. Each pass writes the newest data of each waiting path, the
// path that has waited longest first, and drops those paths' older jobs; a job that fails is tried once more.
// Called from the main thread.
class SaveContext {
public:
    ~SaveContext() { Stop(); }

    // Starts the thread unless it runs.
    void Start();
    // Lets the thread write all that is queued, and waits for its end.
    void Stop();

    void Enqueue(SaveJob job);
    bool IsSaving() const;
    // Waits until the queue is written. Throws IoError when time is up, or while a path's last job has
    // failed.
    void Flush(std::chrono::milliseconds timeout);

    // Records an error, unless one with the same message was recorded before.
    void AddException(const SerializationError& error);
    std::vector<SerializationError> TakeExceptions();

private:
    using Lock = std::unique_lock<std::mutex>;
    using Jobs = std::list<SaveJob>;

    void Run();
    std::vector<Jobs::iterator> NextPass();
    void WritePass(Lock& lock);
    void Settle(Jobs::iterator job, const std::optional<SerializationError>& error, Lock& lock);
    void RemoveUpTo(Jobs::iterator job, Lock& lock);
    void Record(const SerializationError& error);

    std::thread thread_;

    mutable std::mutex mutex_;  // guards all below; never held during a write
    std::condition_variable changed_;
    Jobs jobs_;  // a job stays in here while it is being written
    std::set<std::string> failedPaths_;
    bool isRunning_ = false;
    bool isFlushing_ = false;
    std::vector<SerializationError> exceptions_;
    std::set<std::string> recordedMessages_;
};

}  // namespace emberlore
