/*
 * Holds picture recipes by path and turns a recipe into a sprite on the first Get. Register stores
 * the path's characters in shared blocks and keys the map by views into them, so the blocks must
 * live as long as the map. Get hands the drawing function over to a texture and keeps the finished
 * sprite in the entry for later calls.
 */
#include "engine/paint/picture_library.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/paint/painter.h"

namespace engine {
namespace {

constexpr size_t kPathBlockSize = 16 * 1024;

}  // namespace

std::string_view PictureLibrary::KeepPath(std::string_view path) {
    // A path that does not fit leaves the rest of the current block unused and starts a new one;
    // one longer than 16 KiB gets a block of its own size. Filled blocks are never resized, so
    // views into them stay valid.
    if (path.size() > pathBlockRoom_) {
        pathBlockRoom_ = std::max(kPathBlockSize, path.size());
        pathBlocks_.push_back(std::make_unique_for_overwrite<char[]>(pathBlockRoom_));
        pathBlockFree_ = pathBlocks_.back().get();
    }
    char* const kept = pathBlockFree_;
    std::memcpy(kept, path.data(), path.size());
    pathBlockFree_ += path.size();
    pathBlockRoom_ -= path.size();
    return {kept, path.size()};
}

void PictureLibrary::Register(std::string path, Picture picture) {
    const auto place = entries_.lower_bound(path);
    // Checked before KeepPath, so a refused path takes no room in the blocks.
    if (place != entries_.end() && place->first == path) {
        throw std::logic_error("Picture registered twice: " + path);
    }
    entries_.emplace_hint(place, KeepPath(path), Entry{std::move(picture), nullptr});
}

SpritePtr PictureLibrary::Get(std::string_view path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end()) {
        Log::Error("Picture not found: " + std::string(path));
        return nullptr;
    }
    // The lock covers the making of sprites, not the lookup above, so pictures must not be
    // registered while other threads ask for them.
    const std::lock_guard lock(makingSprites_);
    Entry& entry = it->second;
    if (!entry.sprite) {
        Picture& picture = entry.picture;
        auto sprite = std::make_shared<Sprite>();
        // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path becomes the name.
        sprite->name = it->first.substr(it->first.rfind('/') + 1);
        // The drawing function is moved out of the entry, so this branch can run only once per
        // picture; the stored sprite sees to that.
        sprite->texture = std::make_shared<Texture>(picture.width, picture.height,
                                                    [draw = std::move(picture.draw)](Bitmap& bitmap) {
                                                        Painter painter(bitmap);
                                                        draw(painter);
                                                    });
        sprite->rect = {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
        sprite->pivot = picture.pivot;
        sprite->pixelsPerUnit = picture.pixelsPerUnit;
        sprite->border = picture.border;
        entry.sprite = std::move(sprite);
    }
    return entry.sprite;
}

std::vector<std::string> PictureLibrary::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_) paths.emplace_back(path);
    return paths;
}

PictureLibrary& Pictures() {
    return Service<PictureLibrary>();
}

}  // namespace engine
