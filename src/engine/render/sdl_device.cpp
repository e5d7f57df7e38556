/*
 * Turns a draw list into SDL calls in one of two ways, chosen once per renderer. One way gathers
 * neighbouring items that share a texture and a clip into a batch of triangles, sent when either
 * changes and at the end of the frame. The other has the software renderer paint a whole bitmap
 * and copies that to the screen. Both keep their textures between frames and leave presenting to
 * the caller.
 */
#include "engine/render/sdl_device.h"

#include <SDL.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/device_mesh.h"
#include "engine/render/software_renderer.h"

namespace engine {

namespace {

// The result is source + target * (1 - source alpha), as the source colour already contains its
// alpha: half-transparent white, stored as 0.5, gives 0.5 over black and 1 over white.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Alpha is in the top byte, then red, green and blue: 0x80402010 gives red 0x40, green 0x20, blue
// 0x10 and alpha 0x80.
SDL_Color ToSdl(uint32_t pixel) {
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
            static_cast<Uint8>(pixel >> 24)};
}

SDL_Rect ToSdl(Rect rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

// A renderer's copy of a bitmap.
class Upload {
public:
    void Assign(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_BlendMode blending) {
        const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        // The texture is replaced only when the size changes. Blending is set just then too, so
        // another mode passed at the same size has no effect.
        if (!texture_ || size != size_) {
            texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height));
            if (!texture_)
                throw std::runtime_error(std::string("No texture for a picture: ") + SDL_GetError());
            size_ = size;
            SDL_SetTextureBlendMode(get(), blending);
            SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    }

    SDL_Texture* get() const { return texture_.get(); }
    Vec2 size() const { return size_; }

private:
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr, SDL_DestroyTexture};
    Vec2 size_{1.0f, 1.0f};
};

class SoftwareDevice : public SdlDevice {
public:
    explicit SoftwareDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Draw(const DrawList& list) override {
        software_.Draw(list, frame_);
        // The finished frame replaces what is on the target, so nothing is blended.
        upload_.Assign(renderer_, frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, upload_.get(), nullptr, nullptr);
    }

private:
    SDL_Renderer* renderer_;
    SoftwareRenderer software_;
    Bitmap frame_;
    Upload upload_;
};

class GeometryDevice : public SdlDevice {
public:
    explicit GeometryDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Draw(const DrawList& list) override {
        // Entries are keyed by address. One left behind by a destroyed texture could be taken for
        // a new texture at the same address and show the old picture.
        std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });
        const SDL_Color background = ToSdl(ToPixel(list.background().WithAlpha(1.0f)));
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        // Clearing ignores the clip rectangle still set from the last batch.
        SDL_RenderClear(renderer_);
        for (const DrawItem& item : list.items()) {
            mesh_.Assign(list, item);
            const Upload& upload = item.texture ? UploadOf(*item.texture, mesh_.mipLevel) : noTexture_;
            // Must come before the two assignments below, as Flush draws with the old texture and
            // clip. Items with textures A, A, B, A make three batches, which keeps their order on
            // the screen.
            if (upload.get() != batchTexture_ || mesh_.clip != batchClip_) Flush();
            batchTexture_ = upload.get();
            batchClip_ = mesh_.clip;
            AddMesh(upload.size());
        }
        Flush();
    }

private:
    // SDL knows no mip levels, so each one in use is a texture of its own.
    struct Level {
        Upload upload;
        // Marks a level as not uploaded yet, so no texture may report this revision itself.
        int revision = -1;
    };
    struct UploadedTexture {
        std::weak_ptr<const Texture> source;
        std::array<Level, Texture::kMipLevels> levels;
    };

    // Uploads a level when it is first drawn or its texture's revision has moved on. The reference
    // stays good while other textures are added, since an unordered_map does not move its
    // elements.
    const Upload& UploadOf(const Texture& texture, int mipLevel) {
        const auto [entry, isNew] = textures_.try_emplace(&texture);
        if (isNew) entry->second.source = texture.weak_from_this();
        Level& level = entry->second.levels[static_cast<size_t>(mipLevel)];
        if (level.revision != texture.revision()) {
            level.upload.Assign(renderer_, texture.bitmap(mipLevel), PremultipliedBlending());
            // Noted only after the upload, so one that throws is tried again at the next draw.
            level.revision = texture.revision();
        }
        return level.upload;
    }

    void AddMesh(Vec2 textureSize) {
        const auto first = static_cast<int>(vertices_.size());
        for (const auto& [position, texel] : mesh_.vertices) {
            // SDL refuses a whole batch for one coordinate outside its texture.
            vertices_.push_back({{position.x, position.y},
                                 ToSdl(mesh_.color),
                                 {Clamp01(texel.x / textureSize.x), Clamp01(texel.y / textureSize.y)}});
        }
        const auto corners = static_cast<int>(mesh_.cornersPerPolygon);
        // Splits each polygon into a fan around its first corner. A quad whose vertices start at 4
        // in the batch gives the triangles 4, 5, 6 and 4, 6, 7.
        for (int start = first; start < static_cast<int>(vertices_.size()); start += corners) {
            for (int i = start + 2; i < start + corners; ++i)
                indices_.insert(indices_.end(), {start, i - 1, i});
        }
    }

    void Flush() {
        if (indices_.empty()) return;
        const SDL_Rect clip = ToSdl(batchClip_);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        vertices_.clear();
        indices_.clear();
    }

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, UploadedTexture> textures_;
    // Stands in for items without a texture: SDL gets null and fills with the vertex colours, and
    // its size of 1 by 1 keeps the division in AddMesh harmless.
    const Upload noTexture_{};
    DeviceMesh mesh_;
    SDL_Texture* batchTexture_ = nullptr;
    Rect batchClip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::For(SDL_Renderer* renderer) {
    // Setting the mode doubles as the test, since SDL reports an error for a blend mode the
    // renderer does not support.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0) {
        return std::make_unique<GeometryDevice>(renderer);
    }
    return std::make_unique<SoftwareDevice>(renderer);
}

}  // namespace engine
