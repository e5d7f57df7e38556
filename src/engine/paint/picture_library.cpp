#include "engine/paint/picture_library.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/paint/painter.h"

namespace engine {

void PictureLibrary::Register(std::string path, Picture picture) {
    if (Exists(path)) throw std::logic_error("Picture registered twice: " + path);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path.substr(path.rfind('/') + 1);
    sprite->texture = std::make_shared<Texture>(picture.width, picture.height,
                                                [draw = std::move(picture.draw)](Bitmap& bitmap) {
                                                    Painter painter(bitmap);
                                                    draw(painter);
                                                });
    sprite->rect = {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    sprite->pivot = picture.pivot;
    sprite->pixelsPerUnit = picture.pixelsPerUnit;
    sprite->border = picture.border;
    sprites_.emplace(std::move(path), std::move(sprite));
}

SpritePtr PictureLibrary::Get(std::string_view path) const {
    if (const auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    Log::Error("Picture not found: " + std::string(path));
    return nullptr;
}

std::vector<std::string> PictureLibrary::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, sprite] : sprites_) paths.push_back(path);
    return paths;
}

PictureLibrary& Pictures() {
    return Service<PictureLibrary>();
}

}  // namespace engine
