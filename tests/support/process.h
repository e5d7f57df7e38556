#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The stored tutorial progress of a game whose player has heard all the narrator's lessons; fresh data
// folders that prepare a game past its first steps store it under "tutorialProgress", so that no lesson opens
// in the middle of what they test.
inline constexpr char kPastTheNarrator[] =
    R"({"progress":{"start":true,"inventory":true,"enemy":true,"toElder":true,"movement":true,)"
    R"("talent":true,"rest":true,"rating":true,"difficulty":true}})";
// The same with the combat tutorial done as well.
inline constexpr char kPastEveryLesson[] =
    R"({"progress":{"start":true,"inventory":true,"enemy":true,"toElder":true,"movement":true,)"
    R"("talent":true,"rest":true,"rating":true,"difficulty":true,"combat":true}})";

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Whether the game started by a test is told that no consent prompt is required, so that none stands in its
// way.
enum class ConsentPrompt { skipped, asked };

// Runs the built game (EMBERLORE_BINARY) with the arguments and waits for it. It speaks English and, without
// --data-dir, starts from an empty data folder that is removed afterwards.
ProcessResult RunGame(const std::vector<std::string>& args, ConsentPrompt consent = ConsentPrompt::skipped);

// A number the game stored in the preferences of a data folder; -1 when it is missing or a text.
double StoredNumber(const std::filesystem::path& data, const std::string& key);

// The built game, started with the arguments and left running, its output dropped, until Kill.
class BackgroundGame {
public:
    explicit BackgroundGame(const std::vector<std::string>& args,
                            ConsentPrompt consent = ConsentPrompt::skipped);
    ~BackgroundGame() { Kill(); }
    BackgroundGame(const BackgroundGame&) = delete;
    BackgroundGame& operator=(const BackgroundGame&) = delete;

    // Ends it as a crash would, and waits for that.
    void Kill();

private:
    int pid_ = -1;
};

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
