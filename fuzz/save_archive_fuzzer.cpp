// libFuzzer's driver for the save archive's entry; the tests run the same entry in a seeded loop.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "save_archive_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto runtime = std::make_unique<engine::Runtime>(engine::Runtime::Clock{1.0 / 60, {}});
    static const std::string scratch =
        (std::filesystem::temp_directory_path() / ("emberlore-fuzz-" + std::to_string(getpid()))).string();
    emberlore::fuzz::StageInput({reinterpret_cast<const char*>(data), size}, scratch);
    return 0;
}
