/*
 * Answers a screenshot request with a logged warning naming the path, and false.
 */
#include "engine/render/null_backend.h"

#include "engine/core/log.h"

namespace engine {

bool NullBackend::SaveScreenshot(const std::string& path) {
    Log::Warning("No screenshot with the null backend: " + path);
    return false;
}

}  // namespace engine
