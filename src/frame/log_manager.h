#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/date_time.h"

namespace engine {
class FileSystem;
}

namespace emberlore {

// Writes what the main thread logs to one file a day under "logs" in the data folder, from a thread of its
// own.
class LogManager {
public:
    // Starts the capture, which begins with what was logged before it.
    static void Setup() { Instance(); }
    static LogManager& Instance();

    LogManager();
    // Writes what is still pending.
    ~LogManager();

    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogType type);
    // The logs of the last days up to this moment, oldest first.
    std::string GetLastDaysLog(int days);

    static std::string GetLogFileName(engine::DateTime date);
    static std::string FormatLogMessage(std::string_view logString, std::string_view stackTrace,
                                        engine::LogType type);
    // Empty when the file is missing or cannot be read.
    std::string ReadLogFile(const std::string& fileName) const;
    // Appends; a failure is logged.
    void WriteLogFile(const std::string& fileName, std::string_view content);

private:
    struct PendingText {
        std::string fileName;
        std::string text;
    };

    void Run();
    void WritePending();

    const std::shared_ptr<engine::FileSystem> files_;
    const std::string logDir_;
    std::mutex writeMutex_;  // keeps the batches in order; taken before mutex_

    std::mutex mutex_;  // guards the next three; never held during a write
    std::condition_variable changed_;
    std::vector<PendingText> logs_;
    bool isRunning_ = true;

    std::thread logThread_;
    engine::Connection capture_;
};

}  // namespace emberlore
