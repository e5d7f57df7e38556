// Writes the game's pictures side by side into one PNG, in the order of their paths, to look them over
// without playing.

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/paint/picture_library.h"
#include "shared/tile_set.h"

namespace {

using engine::Vec2;

constexpr float kSheetWidth = 1920;

class Sheet {
public:
    explicit Sheet(float height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kSheetWidth),
                                              static_cast<int>(height)),
                   cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {
        cairo_set_source_rgb(context_.get(), 0.36, 0.42, 0.38);
        cairo_paint(context_.get());
    }

    // Places the sprite's corner at topLeft in sheet pixels; the shift is set before the scale and
    // so is not scaled itself.
    void Draw(const engine::Sprite& sprite, Vec2 topLeft, float scale) {
        engine::Bitmap bitmap = sprite.texture->bitmap();
        // cairo reads the pixels where they lie, without a copy, so bitmap has to outlive picture.
        const Surface picture(cairo_image_surface_create_for_data(
                                  reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                  bitmap.width, bitmap.height, bitmap.width * 4),
                              cairo_surface_destroy);
        cairo_t* context = context_.get();
        cairo_save(context);
        cairo_translate(context, topLeft.x, topLeft.y);
        cairo_scale(context, scale, scale);
        // Shifts the texture so that the sprite's corner falls on (0, 0): for a rect at (64, 32)
        // the texture starts at (-64, -32). The rectangle then keeps the rest of the texture out.
        cairo_set_source_surface(context, picture.get(), -sprite.rect.x, -sprite.rect.y);
        cairo_rectangle(context, 0, 0, sprite.rect.width, sprite.rect.height);
        cairo_fill(context);
        // Also puts back the former source, so the context keeps no hold on picture once the
        // pixels are gone.
        cairo_restore(context);
    }

    // cairo passes an earlier error along silently, so a surface that could not be created also
    // ends up as false here.
    bool Write(const std::string& file) const {
        return cairo_surface_write_to_png(surface_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    // The context draws on the surface, so it is made second and, as members are destroyed in
    // reverse, goes first.
    Surface surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

// A grid of about as many columns as rows, shaped after the largest picture. No picture is enlarged.
Sheet PictureGrid(const std::vector<std::string>& paths) {
    constexpr float kGap = 24;
    Vec2 largest;
    for (const std::string& path : paths) {
        const Vec2 size = engine::Pictures().Get(path)->rect.size();
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    const float count = static_cast<float>(paths.size());
    // At least the root of the count, but more when small pictures leave room at full size. 50
    // pictures up to 300 wide get max(8, 5) = 8 columns of 240 - 24 = 216, and the widest shrinks
    // to 72 percent.
    const float columns = std::max(std::ceil(std::sqrt(count)), std::floor(kSheetWidth / (largest.x + kGap)));
    const float width = kSheetWidth / columns - kGap;
    const float height = largest.y * std::min(1.0f, width / largest.x);

    Sheet sheet(std::ceil(count / columns) * (height + kGap) + kGap);
    float index = 0;
    for (const std::string& path : paths) {
        const engine::SpritePtr sprite = engine::Pictures().Get(path);
        const Vec2 corner{std::fmod(index, columns) * (width + kGap) + kGap / 2,
                          std::floor(index / columns) * (height + kGap) + kGap};
        sheet.Draw(*sprite, corner,
                   std::min({1.0f, width / sprite->rect.width, height / sprite->rect.height}));
        ++index;
    }
    return sheet;
}

// A patch of map for each area, to see how its tiles fit together.
Sheet TilePatches() {
    // Tile kinds by their numbers in hexadecimal.
    constexpr std::string_view kRows[] = {"8866", "8769", "6209", "a059", "3b49", "3410", "0c27", "1067"};
    constexpr float kScale = 0.46f;
    constexpr Vec2 kPatch{kSheetWidth / 2, 580};
    Sheet sheet(kPatch.y * emberlore::kAreaCount / 2);
    for (int area = 0; area < emberlore::kAreaCount; ++area) {
        const Vec2 origin = Vec2{area % 2 * kPatch.x, area / 2 * kPatch.y} + Vec2{85, 90};
        // Rows are drawn from top to bottom, so a tile that rises above its cell covers the row
        // behind it.
        for (size_t row = 0; row < std::size(kRows); ++row) {
            for (size_t column = 0; column < kRows[row].size(); ++column) {
                // Each character is read by itself, so a gives 10 and one digit can name the kinds
                // 0 to 15.
                const int kind = std::stoi(std::string(1, kRows[row][column]), nullptr, 16);
                const engine::SpritePtr tile = engine::Pictures().Get(emberlore::TilePicturePath(
                    static_cast<emberlore::MapLevel>(area), static_cast<emberlore::TileKind>(kind)));
                // Odd rows sit half a tile to the right and each row half a tile lower: row 1,
                // column 2 lies 5 half widths across and 1 half height down.
                const Vec2 cell{(2 * column + row % 2) * emberlore::kTileWidth / 2.0f,
                                row * emberlore::kTileHeight / 2.0f};
                // pivot.y counts from the bottom but the sheet from the top: 0.25 on a tile 200
                // high is 150 down.
                const Vec2 pivot{tile->rect.width * tile->pivot.x, tile->rect.height * (1 - tile->pivot.y)};
                sheet.Draw(*tile, origin + (cell - pivot) * kScale, kScale);
            }
        }
    }
    return sheet;
}

int Fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: contact_sheet (PATH_PREFIX | --tiles) OUT.png");
    const std::string prefix = argv[1];
    const std::string file = argv[2];

    engine::Engine engine;
    emberlore::InstallGame(engine);
    const auto write = [&](const Sheet& sheet) {
        return sheet.Write(file) ? 0 : Fail("cannot write " + file);
    };
    if (prefix == "--tiles") return write(TilePatches());

    std::vector<std::string> paths = engine::Pictures().Paths();
    // An empty prefix keeps every path.
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    // PictureGrid divides by the largest width and needs at least one picture.
    if (paths.empty()) return Fail("no picture's path starts with " + prefix);
    return write(PictureGrid(paths));
}
