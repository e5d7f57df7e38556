/*
 * Collects what is logged on the main thread and appends it to a text file for the day. HandleLog
 * formats an entry and queues it under mutex_, which wakes the log thread in Run. WritePending
 * then swaps the queue out and writes it with mutex_ released, so logging does not wait for the
 * disk. GetLastDaysLog and the destructor call WritePending as well, from their own threads.
 */
#include "frame/log_manager.h"

#include <fmt/format.h>

#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/platform/clock.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"

namespace emberlore {
namespace {

using engine::Clock;

// Entries that arrive during the pause gather in logs_, so a burst ends up in one append per file.
constexpr std::chrono::seconds kPauseAfterWrite(1);

}  // namespace

LogManager& LogManager::Instance() {
    return engine::Service<LogManager>();
}

LogManager::LogManager()
    : files_(engine::Files::Share()), logDir_(engine::AppPaths::Current().dataDir + "/logs") {
    logThread_ = std::thread([this] { Run(); });
    const auto capture = [this](const engine::LogMessage& message) {
        // Not other threads: a failed write on the log thread would feed itself forever.
        if (message.mainThread) HandleLog(message.text, message.stackTrace, message.type);
    };
    capture_ = engine::LogHub::Subscribe(capture, /*replayEarly=*/true);
}

// The order matters: first no new entries, then the end of the thread, then the rest of the queue,
// which Run leaves behind when it returns.
LogManager::~LogManager() {
    capture_.Disconnect();
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the thread could miss the wake-up between testing the flag and
        // going to sleep.
        isRunning_ = false;
    }
    changed_.notify_all();
    logThread_.join();
    WritePending();
}

void LogManager::HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogType type) {
    const std::string fileName = GetLogFileName(Clock::Current().Today());
    const std::string entry = FormatLogMessage(logString, stackTrace, type);
    {
        const std::lock_guard lock(mutex_);
        // A new batch begins when the day changes, so entries from before and after midnight reach
        // different files.
        if (logs_.empty() || logs_.back().fileName != fileName) logs_.push_back({fileName});
        logs_.back().text += entry;
    }
    changed_.notify_all();
}

std::string LogManager::GetLastDaysLog(int days) {
    WritePending();
    const engine::DateTime today = Clock::Current().Today();
    std::string joined;
    // For days = 3 this reads the files of two days ago, yesterday and today; for 0 or less the
    // result is empty.
    for (int daysAgo = days - 1; daysAgo >= 0; --daysAgo) {
        const std::string log = ReadLogFile(GetLogFileName(today - std::chrono::days(daysAgo)));
        // Entries end in a line break already, so this one leaves a blank line between two days.
        if (!joined.empty() && !log.empty()) joined += '\n';
        joined += log;
    }
    return joined;
}

std::string LogManager::GetLogFileName(engine::DateTime date) {
    return date.Format("yyyy_MM_dd") + "_log.txt";
}

std::string LogManager::FormatLogMessage(std::string_view logString, std::string_view stackTrace,
                                         engine::LogType type) {
    std::string entry =
        fmt::format("{} ({}): {}\n", Clock::Current().LocalNow().Format("yyyy-MM-dd HH:mm:ss"),
                    engine::LogTypeName(type), logString);
    if (!stackTrace.empty()) entry += fmt::format("Stack Trace: {}\n", stackTrace);
    return entry;
}

std::string LogManager::ReadLogFile(const std::string& fileName) const {
    const std::string path = logDir_ + "/" + fileName;
    try {
        return files_->Exists(path) ? files_->ReadAll(path) : "";
    } catch (const engine::IoError& error) {
        engine::Log::Error(error.what());
        return "";
    }
}

void LogManager::WriteLogFile(const std::string& fileName, std::string_view content) {
    try {
        files_->CreateDirectories(logDir_);
        files_->Append(logDir_ + "/" + fileName, content);
    } catch (const engine::IoError& error) {
        engine::Log::Error(error.what());
    }
}

void LogManager::Run() {
    engine::SetCurrentThreadLowestPriority();
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !logs_.empty() || !isRunning_; });
        if (!isRunning_) return;
        lock.unlock();
        WritePending();
        lock.lock();
        // New entries do not cut the pause short, since the predicate asks for shutdown alone.
        changed_.wait_for(lock, kPauseAfterWrite, [this] { return !isRunning_; });
    }
}

void LogManager::WritePending() {
    // Held from the swap to the last append. Otherwise a second caller could take a later batch
    // and append it first, or GetLastDaysLog could read a file before a batch already taken has
    // reached it.
    const std::lock_guard writing(writeMutex_);
    std::vector<PendingText> batch;
    {
        const std::lock_guard lock(mutex_);
        batch.swap(logs_);
    }
    for (const auto& [fileName, text] : batch) WriteLogFile(fileName, text);
}

}  // namespace emberlore
