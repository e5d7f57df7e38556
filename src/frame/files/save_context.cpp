/*
 * Works off queued saves on one background thread. Enqueue appends under the mutex and wakes Run,
 * which picks a pass, writes it with the mutex released, then locks again to settle each job:
 * removed, or left queued for one retry. Only the save thread removes jobs, and appending to a
 * std::list leaves its iterators valid, so a pass can hold on to its jobs without the lock. After
 * Stop, Run returns only once the queue is empty.
 */
#include "frame/files/save_context.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/task.h"
#include "engine/store/file_system.h"

namespace emberlore {
namespace {

// Lets a burst of saves gather into one pass, and a passing fault pass before the retry.
constexpr std::chrono::milliseconds kPauseBeforePass(50);

// Turns a SerializationError into a value, so that one failed job does not end the pass. An
// exception of another type would leave the thread's function and end the program.
std::optional<SerializationError> TryWrite(const std::function<void()>& write) {
    try {
        write();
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
    // A failed path stays listed until a later save of it succeeds, so until then Flush throws
    // even with an empty queue.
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
        // No pause while the main thread is waiting for us.
        changed_.wait_for(lock, kPauseBeforePass, [this] { return isFlushing_ || !isRunning_; });
        // Empty here only after Stop, as nothing else ends the first wait without a job.
        if (jobs_.empty()) return;
        WritePass(lock);
        changed_.notify_all();
    }
}

// The newest job of each path, in the order of each path's oldest job.
std::vector<SaveContext::Jobs::iterator> SaveContext::NextPass() {
    std::vector<Jobs::iterator> pass;
    std::set<std::string_view> paths;
    for (auto job = jobs_.begin(); job != jobs_.end(); ++job) {
        if (!paths.insert(job->path).second) continue;
        const auto newest = std::ranges::find(jobs_.rbegin(), jobs_.rend(), job->path, &SaveJob::path);
        // With A1, B1, A2 queued, the pass is A2, B1. base() points one past the element found,
        // hence the step back.
        pass.push_back(std::prev(newest.base()));
    }
    return pass;
}

void SaveContext::WritePass(Lock& lock) {
    const std::vector<Jobs::iterator> pass = NextPass();
    lock.unlock();
    std::vector<std::optional<SerializationError>> errors;
    for (const auto job : pass) errors.push_back(TryWrite(job->write));
    // One sync for each folder; a job is written once its folder is synced.
    std::map<std::string_view, std::optional<SerializationError>> folderErrors;
    for (size_t i = 0; i < pass.size(); ++i) {
        const SaveJob& job = *pass[i];
        if (errors[i] || !job.syncFolder) continue;
        const auto [folder, isNew] = folderErrors.try_emplace(job.folder);
        if (isNew) folder->second = TryWrite(job.syncFolder);
        errors[i] = folder->second;
    }
    lock.lock();
    // Settle releases the lock for a while. The other iterators stay valid because it removes jobs
    // of one path only, and the pass holds one job per path.
    for (size_t i = 0; i < pass.size(); ++i) Settle(pass[i], errors[i], lock);
}

void SaveContext::Settle(Jobs::iterator job, const std::optional<SerializationError>& error, Lock& lock) {
    if (error && !job->isRetry) {
        Record(*error);
        // The job keeps its place in the queue. A newer job for the path replaces it in the next
        // pass and has two tries of its own.
        job->isRetry = true;
        return;
    }
    if (error) {
        Record(SerializationError("Retry serialization failed for path: " + job->path, *error));
        failedPaths_.insert(job->path);
    } else {
        failedPaths_.erase(job->path);
    }
    // failedPaths_ must be up to date by now: removal releases the lock, and a waiting Flush may
    // then find the queue empty.
    RemoveUpTo(job, lock);
}

// Removes a job and the older jobs of its path.
void SaveContext::RemoveUpTo(Jobs::iterator job, Lock& lock) {
    Jobs done;
    for (auto older = jobs_.begin(); older != job;) {
        // Stepping on before the splice keeps the walk in jobs_. If A3 arrived while A2 was being
        // written, A1 and A2 go and A3 stays.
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
