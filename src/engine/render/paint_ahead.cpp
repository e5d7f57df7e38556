#include "engine/render/paint_ahead.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// Beyond this, threads mostly wait on each other in the allocator and the kernel's page faults.
constexpr size_t kMostThreads = 8;

size_t Area(const Texture* texture) {
    return static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
}

}  // namespace

void PaintTextures(std::vector<const Texture*> textures, size_t threadCount) {
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    // The largest first, so that the last to start are short and the threads finish close together.
    std::ranges::stable_sort(textures, std::greater{}, Area);

    std::atomic<size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto paint = [&] {
        try {
            for (size_t i = next++; i < textures.size(); i = next++) (void)textures[i]->bitmap();
        } catch (...) {
            const std::lock_guard lock(failing);
            if (!failure) failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The calling thread paints too.
        const size_t threads = std::clamp<size_t>(threadCount, 1, std::max<size_t>(textures.size(), 1));
        for (size_t i = 1; i < threads; ++i) helpers.emplace_back(paint);
        paint();
    }
    if (failure) std::rethrow_exception(failure);
}

void PaintTexturesOf(const DrawList& list) {
    std::vector<const Texture*> textures;
    for (const DrawItem& item : list.items()) {
        if (item.texture) textures.push_back(item.texture);
    }
    PaintTextures(std::move(textures),
                  std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads));
}

}  // namespace engine
