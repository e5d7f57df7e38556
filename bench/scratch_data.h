#pragma once

#include <filesystem>
#include <string>

#include "engine/random/random.h"
#include "engine/store/paths.h"

// An empty data folder for the running engine, removed when the object goes. Flush the saves before then.
class ScratchData {
public:
    ScratchData() {
        std::filesystem::create_directory(path_);
        engine::AppPaths::Set({path_, path_ + "/cache"});
    }
    ~ScratchData() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / ("emberlore-bench-" + engine::NewGuid());
};
