#include "frame/files/save_context.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/task.h"
#include "engine/store/file_system.h"

namespace emberlore {
namespace {

// Lets a burst of saves collapse into one write, and a passing fault pass before the retry.
constexpr std::chrono::milliseconds kPauseAfterPass(50);

std::optional<SerializationError> TryWrite(const SaveJob& job) {
    try {
        job.write();
        return std::nullopt;
    } catch (const SerializationError& error) {
        return error;
    }
}

}  // namespace

void SaveContext::Start() {
    if (thread_.joinable()) return;
    const Lock lock(mutex_);
    isRunning_ = true;
    thread_ = std::thread([this] { Run(); });
}

void SaveContext::Stop() {
    if (!thread_.joinable()) return;
    {
        const Lock lock(mutex_);
        isRunning_ = false;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveContext::Enqueue(SaveJob job) {
    Start();
    {
        const Lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

bool SaveContext::IsSaving() const {
    const Lock lock(mutex_);
    return !jobs_.empty();
}

void SaveContext::Flush(std::chrono::milliseconds timeout) {
    Start();
    Lock lock(mutex_);
    isFlushing_ = true;
    changed_.notify_all();
    const bool finished = changed_.wait_for(lock, timeout, [this] { return jobs_.empty(); });
    isFlushing_ = false;
    if (!finished) throw engine::IoError("Saving did not finish in time.");
    if (!failedPaths_.empty()) throw engine::IoError("Some game files could not be saved.");
}

void SaveContext::AddException(const SerializationError& error) {
    const Lock lock(mutex_);
    Record(error);
}

std::vector<SerializationError> SaveContext::TakeExceptions() {
    const Lock lock(mutex_);
    return std::exchange(exceptions_, {});
}

void SaveContext::Record(const SerializationError& error) {
    if (recordedMessages_.insert(error.message()).second) exceptions_.push_back(error);
}

void SaveContext::Run() {
    engine::SetCurrentThreadLowestPriority();
    Lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !jobs_.empty() || !isRunning_; });
        if (jobs_.empty()) return;
        WriteAndSettle(NextJob(), lock);
        changed_.notify_all();
        // No pause while the main thread is waiting for us.
        changed_.wait_for(lock, kPauseAfterPass, [this] { return isFlushing_ || !isRunning_; });
    }
}

SaveContext::Jobs::iterator SaveContext::NextJob() {
    const auto newest = std::ranges::find(jobs_.rbegin(), jobs_.rend(), jobs_.front().path, &SaveJob::path);
    return std::prev(newest.base());
}

void SaveContext::WriteAndSettle(Jobs::iterator job, Lock& lock) {
    lock.unlock();
    const auto error = TryWrite(*job);
    lock.lock();

    if (error && !job->isRetry) {
        Record(*error);
        job->isRetry = true;
        return;
    }
    if (error) {
        Record(SerializationError("Retry serialization failed for path: " + job->path, *error));
        failedPaths_.insert(job->path);
    } else {
        failedPaths_.erase(job->path);
    }
    RemoveUpTo(job, lock);
}

// Removes a job and the older jobs of its path.
void SaveContext::RemoveUpTo(Jobs::iterator job, Lock& lock) {
    Jobs done;
    for (auto older = jobs_.begin(); older != job;) {
        const auto candidate = older++;
        if (candidate->path == job->path) done.splice(done.end(), jobs_, candidate);
    }
    done.splice(done.end(), jobs_, job);
    // Freeing large snapshots takes a while, and the main thread asks IsSaving every frame.
    lock.unlock();
    done.clear();
    lock.lock();
}

}  // namespace emberlore
