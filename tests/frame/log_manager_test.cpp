/*
 * Drives the log from both ends, through messages sent to LogHub and direct calls of HandleLog,
 * then reads the day files or the joined text of GetLastDaysLog. The fixture clears LogHub before
 * each test so that messages left by an earlier one can't turn up. Files are read after the engine
 * has been destroyed, which is the point by which pending lines must be on disk.
 */
#include "frame/log_manager.h"

#include <gmock/gmock.h>

#include <latch>

#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace emberlore {
namespace {

using engine::LogHub;
using engine::LogType;
using testing_support::FaultyFiles;

class LogManagerTest : public testing_support::EngineTest {
protected:
    LogManagerTest() { LogHub::ResetForTests(); }

    std::string LogFile(const std::string& day) {
        return engine::FileSystem().ReadAll(DataPath("logs/" + day + "_log.txt"));
    }
};

TEST_F(LogManagerTest, MessagesFromBeforeTheCaptureToTheEndGoToTheFileOfTheirDay) {
    clock_->SetLocal({2024, 3, 9, 23, 59, 59});
    LogHub::Write(LogType::Log, "early");
    Step();
    LogManager::Setup();
    LogHub::Write(LogType::Error, "late", "main()");
    Step();
    clock_->Advance(std::chrono::seconds(1));
    LogHub::Write(LogType::Warning, "last words");
    engine_.reset();

    EXPECT_EQ(LogFile("2024_03_09"),
              "2024-03-09 23:59:59 (Log): early\n2024-03-09 23:59:59 (Error): late\nStack Trace: main()\n");
    EXPECT_EQ(LogFile("2024_03_10"), "2024-03-10 00:00:00 (Warning): last words\n");
}

TEST_F(LogManagerTest, TheLastDaysAreJoinedOldestFirstUpToThisMoment) {
    WriteDataFile("logs/2024_03_06_log.txt", "too old\n");
    WriteDataFile("logs/2024_03_07_log.txt", "older\n");
    WriteDataFile("logs/2024_03_09_log.txt", "this morning\n");
    LogManager::Instance().HandleLog("now", "", LogType::Assert);
    // Three days back from 9 March are the 7th, 8th and 9th: the file of the 6th is left out, and
    // the 8th, which has no file, adds no blank line of its own.
    EXPECT_EQ(LogManager::Instance().GetLastDaysLog(3),
              "older\n\nthis morning\n2024-03-09 12:00:00 (Assert): now\n");
}

TEST_F(LogManagerTest, AFailedWriteIsReportedButNotWrittenToTheLogInTurn) {
    std::latch tried(1);
    FaultyFiles::Install([&tried](FaultyFiles::Step, const std::string&) {
        // The latch doubles as a once-only flag: the first file step counts it down and throws,
        // and later steps find it at zero and pass.
        if (tried.try_wait()) return;
        tried.count_down();
        throw engine::IoError("disk full");
    });
    LogManager::Instance().HandleLog("lost", "", LogType::Log);
    tried.wait();
    EXPECT_EQ(LogManager::Instance().GetLastDaysLog(1), "");
    EXPECT_EQ(logs_.Count(LogType::Error, "disk full"), 1);

    LogManager::Instance().HandleLog("kept", "", LogType::Log);
    engine_.reset();
    EXPECT_EQ(LogFile("2024_03_09"), "2024-03-09 12:00:00 (Log): kept\n");
}

}  // namespace
}  // namespace emberlore
