/*
 * Measures and draws the glyphs of a regular and a bold face through SDL_ttf. Metrics and Kerning
 * ask a font that stays at one large size and keep the answers in ems, so a glyph or pair is
 * measured once. Rasterize works on a second font of the same face and sets its size anew for each
 * glyph, under the lock. Metrics and Kerning fill their caches without that lock; Rasterize
 * touches neither cache.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/shared_library.h"

namespace engine {

namespace {

// The text library and the shaping libraries below it are opened with the first font, not at start.
// clang-format off
#define EMBERLORE_TTF_CALLS(X, p) \
    X(p, Init) X(p, Quit) X(p, OpenFont) X(p, CloseFont) X(p, SetFontHinting) X(p, GlyphMetrics32) \
    X(p, GetFontKerningSizeGlyphs32) X(p, SetFontSizeDPI) X(p, RenderGlyph32_Shaded) X(p, FontAscent)
// clang-format on

EMBERLORE_LIBRARY_CALLS(TtfCalls, EMBERLORE_TTF_CALLS, TTF_);
EMBERLORE_LIBRARY_LOADER(TtfCalls, Ttf, EMBERLORE_TTF_CALLS, TTF_, "libSDL2_ttf-2.0.so.0",
                         "run scripts/install-deps")

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// Large enough that metrics rounded to whole pixels are as good as exact.
constexpr int kMeasuringSize = 1024;
// Sizes are whole points; at this resolution a point is half a pixel.
constexpr int kPointsPerPixel = 2;
// At 72 dpi a point is a pixel, so 36 dpi makes it half of one: 13.5 pixels are asked for as 27
// points.
constexpr int kDpi = 72 / kPointsPerPixel;

float ToEms(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

class OpenFont {
public:
    OpenFont(const std::string& file, int hinting) {
        const std::string path = kFontFolder + file;
        if (Ttf().Init() != 0) throw std::runtime_error(std::string("Text cannot start: ") + TTF_GetError());
        font_ = Ttf().OpenFont(path.c_str(), kMeasuringSize);
        // The destructor does not run when a constructor throws, so the Init above is given back
        // here.
        if (!font_) {
            Ttf().Quit();
            throw std::runtime_error("The font " + path + " cannot be read; run scripts/install-deps");
        }
        Ttf().SetFontHinting(font_, hinting);
    }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    // The font must be closed before Quit, which may shut the library down.
    ~OpenFont() {
        Ttf().CloseFont(font_);
        Ttf().Quit();
    }

    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace

// The same file is opened twice because size and hinting belong to the open font: drawing changes
// size with each glyph, while measuring must stay at kMeasuringSize for ToEms to hold.
struct Font::Face {
    explicit Face(const std::string& file)
        : measuring(file, TTF_HINTING_NONE), drawing(file, TTF_HINTING_LIGHT) {}

    OpenFont measuring;
    OpenFont drawing;
    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<uint64_t, float> kerning;
};

Font::Font()
    : regular_(std::make_unique<Face>("DejaVuSans.ttf")),
      bold_(std::make_unique<Face>("DejaVuSans-Bold.ttf")) {}

// Defined here, where Face is complete, as the unique_ptr members need it to delete their faces.
Font::~Font() = default;

// A glyph that cannot be measured keeps its zero metrics and is not asked for again. Entries are
// never erased, so the reference lasts as long as the Font.
const GlyphMetrics& Font::Metrics(char32_t code, bool bold) {
    const auto [entry, isNew] = face(bold).metrics.try_emplace(code);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (isNew &&
        Ttf().GlyphMetrics32(face(bold).measuring.get(), code, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        entry->second = {ToEms(advance),
                         Rect::Between({ToEms(minX), ToEms(minY)}, {ToEms(maxX), ToEms(maxY)})};
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right, bool bold) {
    // The left glyph takes the upper 32 bits, so the order of a pair counts: "AV" is 0x4100000056,
    // "VA" another entry.
    const auto [entry, isNew] = face(bold).kerning.try_emplace(uint64_t{left} << 32 | right);
    if (isNew)
        entry->second = ToEms(Ttf().GetFontKerningSizeGlyphs32(face(bold).measuring.get(), left, right));
    return entry->second;
}

GlyphCoverage Font::Rasterize(char32_t code, bool bold, float pixelSize) {
    const std::lock_guard lock(rasterizing_);
    TTF_Font* font = face(bold).drawing.get();
    // Only the horizontal resolution is multiplied, which gives three columns to a pixel but
    // leaves the rows as they are. The metrics below depend on this size, so it comes first.
    Ttf().SetFontSizeDPI(font, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)), kDpi * kSubpixels,
                         kDpi);
    int minX = 0, maxY = 0;
    Ttf().GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    // From black to white, the palette indices are the coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        Ttf().RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // A glyph that reaches left of the pen moves the pen into the image: with minX at -2 it stands
    // at column 2, otherwise at column 0.
    GlyphCoverage coverage{surface->w, surface->h, std::max(0, -minX),
                           std::max(Ttf().FontAscent(font), maxY)};
    for (int y = 0; y < surface->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width, so they are copied one by
        // one without the padding.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
    }
    return coverage;
}

}  // namespace engine
