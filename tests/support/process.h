#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the built game (EMBERLORE_BINARY) with the arguments and waits for it. It speaks English and, without
// --data-dir, starts from an empty data folder that is removed afterwards.
ProcessResult RunGame(const std::vector<std::string>& args);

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
