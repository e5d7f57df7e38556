#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Painter;

// How to draw one picture.
struct Picture {
    int width = 0;
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left
    float pixelsPerUnit = 100.0f;
    SpriteBorder border{};
    std::function<void(Painter&)> draw;
};

// The game's pictures by resource path. Each becomes a sprite when it is first asked for and is painted when
// it is first drawn, and then kept: a run asks for a few hundred of the thousands registered.
class PictureLibrary {
public:
    static constexpr bool kOnlyMemory = true;

    // The sprite will be named after the last segment of the path. A path is registered only once.
    void Register(std::string path, Picture picture);
    bool Exists(std::string_view path) const { return entries_.contains(path); }
    // Null, with an error logged, for an unknown path. Always the same sprite for a path.
    SpritePtr Get(std::string_view path) const;
    std::vector<std::string> Paths() const;

private:
    struct Entry {
        Picture picture;
        SpritePtr sprite;
    };

    // A copy of the path that lives as long as the library. Thousands of paths share a few blocks, which a
    // start fills and an end frees at a fraction of the cost of a string each.
    std::string_view KeepPath(std::string_view path);

    std::vector<std::unique_ptr<char[]>> pathBlocks_;
    char* pathBlockFree_ = nullptr;
    size_t pathBlockRoom_ = 0;
    // Pictures that paint others may ask for them on the painting threads.
    mutable std::mutex makingSprites_;
    mutable std::map<std::string_view, Entry, std::less<>> entries_;
};

// The running engine's library.
PictureLibrary& Pictures();

}  // namespace engine
