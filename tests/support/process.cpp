/*
 * Starts the built game as a separate process, and gives tests temporary folders and a look into
 * stored preferences. RunGame goes through a shell and collects the output until the game ends,
 * while BackgroundGame spawns it directly and keeps its process id for Kill. Both take the
 * program's path from EMBERLORE_BINARY and throw when it is not set.
 */
#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/store/sqlite_preference_store.h"

namespace testing_support {

namespace {
// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}
}  // namespace

ProcessResult RunGame(const std::vector<std::string>& args, ConsentPrompt consent) {
    const char* binary = std::getenv("EMBERLORE_BINARY");
    if (!binary) throw std::runtime_error("EMBERLORE_BINARY is not set");
    // Lives until the function returns, which is after pclose has waited for the game, so the
    // folder is not removed under it.
    const TempDir home;
    std::string command = "LC_ALL=C XDG_DATA_HOME=" + Quote(home.str()) +
                          " XDG_CACHE_HOME=" + Quote(home.str() + "/cache") + " " + Quote(binary);
    // First, so that a test's own last option still lacks its value.
    if (consent == ConsentPrompt::skipped) command += " --consent-required false";
    for (auto& a : args) command += " " + Quote(a);
    command += " 2>&1";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    // Reached only once the output has ended; waiting earlier could hang on a game blocked by a
    // full pipe.
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

BackgroundGame::BackgroundGame(const std::vector<std::string>& args, ConsentPrompt consent) {
    const char* binary = std::getenv("EMBERLORE_BINARY");
    if (!binary) throw std::runtime_error("EMBERLORE_BINARY is not set");
    std::vector<std::string> words = {binary};
    if (consent == ConsentPrompt::skipped) words.insert(words.end(), {"--consent-required", "false"});
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, so words must not change from here until the
    // spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in order: standard output already points to /dev/null when standard error is
    // made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn returns the error number itself, and zero for success.
    const int failed = posix_spawn(&pid_, binary, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("cannot start ") + binary);
}

void BackgroundGame::Kill() {
    // Makes a second Kill, such as the destructor's, do nothing. It also keeps -1 from kill, where
    // it would address every process the user may signal.
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("emberlore-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        // False means that the folder already exists, so another random name is tried; other
        // failures throw.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // With the error code, a failed removal is ignored instead of throwing out of a destructor.
    std::filesystem::remove_all(path_, ec);
}

double StoredNumber(const std::filesystem::path& data, const std::string& key) {
    const engine::PreferenceValues values =
        engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Load();
    const auto found = values.find(key);
    if (found == values.end()) return -1.0;
    return std::visit(
        [](const auto& value) -> double {
            // Chosen at compile time for each type the value can hold. A stored -1 cannot be told
            // from a missing key.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
                return static_cast<double>(value);
            } else {
                return -1.0;
            }
        },
        found->second);
}

}  // namespace testing_support
