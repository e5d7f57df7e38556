// The game's first start as a program: `emberlore --headless --frames 1` on a fresh data folder, against a
// program that only starts SDL. Target: the game within 1.3 times it, wall time. The benchmark's own CPU time
// is that of waiting; the children's is the counter "childCpu" (seconds per start).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs a program with its output thrown away and waits for it. Returns its CPU time, or a negative number
// when it could not be run or failed.
double RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// An empty folder, removed when the object goes.
class FreshFolder {
public:
    FreshFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "emberlore-bench-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~FreshFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void TimeStarts(benchmark::State& state, const std::vector<std::string>& args, bool withDataFolder) {
    double cpu = 0;
    std::optional<FreshFolder> data;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> run = args;
        data.reset();
        if (withDataFolder) run.insert(run.end(), {"--data-dir", data.emplace().path()});
        state.ResumeTiming();
        const double seconds = RunProgram(run);
        if (seconds < 0) return state.SkipWithError(("could not run " + args.front()).c_str());
        cpu += seconds;
    }
    state.counters["childCpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_StartSdlOnly(benchmark::State& state) {
    TimeStarts(state, {EMBERLORE_SDL_ONLY}, false);
}
BENCHMARK(BM_StartSdlOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartTheGameForOneFrame(benchmark::State& state) {
    TimeStarts(state, {EMBERLORE_GAME, "--headless", "--frames", "1"}, true);
}
BENCHMARK(BM_StartTheGameForOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
