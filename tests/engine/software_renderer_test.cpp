/*
 * Draws small scenes in software and compares the pixels with expected ones, written as rows of
 * letters where that is readable. Many tests fill a DrawList and rasterize it into a Bitmap; those
 * about kept copies and covered rows draw through a SoftwareRenderer, which carries state from
 * frame to frame, and compare it with a plainer way of drawing the same list. The mask test goes
 * through a camera and whole engine frames. The last tests leave drawing and look at mip levels
 * and at saving a frame as a PNG.
 */
#include "engine/render/software_renderer.h"

#include <SDL_image.h>

#include "engine/render/camera.h"
#include "engine/render/pixel_spans.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "support/drawing.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing_support::SpriteOf;

// Pixels hold alpha, red, green and blue from the highest byte down, with the colours already
// multiplied by alpha: white at half opacity is 0x80808080, not 0x80FFFFFF.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGrey = 0xFF808080;
constexpr Color kHalfWhite = Color::White().WithAlpha(0.5f);

// A letter for each pixel that is, give or take rounding, one of the colours above.
std::vector<std::string> Rows(const Bitmap& bitmap) {
    const std::pair<uint32_t, char> letters[] = {{kBlack, '.'}, {kWhite, 'W'}, {kRed, 'R'},
                                                 {kGreen, 'G'}, {kBlue, 'B'},  {kGrey, '+'}};
    const auto near = [](uint32_t a, uint32_t b) {
        return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
            return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= 2;
        });
    };
    // A colour close to none of the letters stays '?', so an unexpected blend shows up in the
    // comparison at its place.
    std::vector<std::string> rows(bitmap.height, std::string(bitmap.width, '?'));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            for (const auto& [color, letter] : letters) {
                if (near(bitmap.at(x, y), color)) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

class SoftwareRendererTest : public testing_support::EngineTest {
protected:
    static std::vector<std::string> Render(Vec2 size, const std::function<void(DrawList&)>& draw) {
        DrawList list;
        list.Reset(size, Color::Black());
        draw(list);
        Bitmap bitmap;
        Rasterize(list, bitmap);
        return Rows(bitmap);
    }

    // Given row by row from the top: red and green above blue and white. Four different corners
    // tell each turn and mirroring apart.
    SpritePtr corners_ = SpriteOf(2, {kRed, kGreen, kBlue, kWhite});
};

TEST_F(SoftwareRendererTest, SpritesKeepTheirOrientation) {
    const struct {
        const char* what;
        Affine map;
        std::vector<std::string> rows;
    } cases[] = {
        {"upright", {}, {"...", "RG.", "BW."}},
        {"mirrored", Affine::Scale({-1, 1}), {"...", "GR.", "WB."}},
        {"turned left", Affine::Rotation(90), {"...", "GW.", "RB."}},
        {"half off screen", Affine::Translation({-1, 2}), {"W..", "...", "..."}},
    };
    for (const auto& c : cases) {
        const auto draw = [&](DrawList& list) {
            // The case's map is applied first, around the sprite's middle, and the result is then
            // moved to (1, 1). Since y grows upward, the upright sprite fills the two lower of the
            // three rows.
            list.AddSprite(Affine::Translation({1, 1}) * c.map, {-1, -1, 2, 2}, *corners_, Color::White());
        };
        EXPECT_EQ(Render({3, 3}, draw), c.rows) << c.what;
    }
}

TEST_F(SoftwareRendererTest, TintsBlendsAndClips) {
    const auto white = SpriteOf(1, {kWhite});
    const auto halfWhite = SpriteOf(1, {0x80808080});
    const auto rows = Render({7, 3}, [&](DrawList& list) {
        list.AddSprite({}, {0, 2, 7, 1}, *white, Color::Hex(0xFF0000));
        list.AddSprite({}, {0, 1, 3, 1}, *white, kHalfWhite);
        list.AddSprite({}, {4, 1, 3, 1}, *halfWhite, Color::White());
        // Clips nest by intersection: x from 1 to 10 and x from 0 to 3 leave pixels 1 and 2, hence
        // ".WW". After the pop the first clip still holds, so the blue bar, 3 high, shows in the
        // bottom row alone.
        list.PushClip({1, 0, 9, 1});
        list.PushClip({0, 0, 3, 9});
        list.AddRect({}, {-1e9f, -1e9f, 2e9f, 2e9f}, Color::White());
        list.PopClip();
        list.AddRect({}, {5, 0, 1, 3}, Color::Hex(0x0000FF));
    });
    EXPECT_THAT(rows, ElementsAre("RRRRRRR", "+++.+++", ".WW..B."));
}

TEST_F(SoftwareRendererTest, FiltersWhenEnlargingAndShrinking) {
    const auto ramp = SpriteOf(2, {kBlack, kWhite});
    // The middle pixel's centre falls halfway between the two texels, 1.5 * 2 / 3 = 1.0, and so
    // mixes them evenly.
    EXPECT_THAT(Render({3, 1},
                       [&](DrawList& list) {
                           list.AddSprite({}, {0, 0, 3, 1}, *ramp, Color::White());
                       }),
                ElementsAre(".+W"));

    // Every fifth pixel of thin stripes is black or white; only their average is grey.
    std::vector<uint32_t> pixels(20 * 5, kBlack);
    for (size_t i = 0; i < pixels.size(); i += 2) pixels[i] = kWhite;
    const auto stripes = SpriteOf(20, pixels);
    EXPECT_THAT(Render({4, 1},
                       [&](DrawList& list) {
                           list.AddSprite({}, {0, 0, 4, 1}, *stripes, Color::White());
                       }),
                ElementsAre("++++"));
}

// Opaque pixels drawn untinted are copied and clear ones left out; each must still give, exactly, what
// blending gives: a pixel without alpha may add light, and a tint changes an opaque one. The sprites are of
// one colour, so sampling them, enlarged or turned, gives that colour too.
TEST_F(SoftwareRendererTest, CopiedAndSkippedPixelsAreExactlyWhatBlendingGives) {
    const struct {
        const char* what;
        uint32_t pixel;
        Color tint;
        // Blending gives the sprite's pixel plus the background times (1 - alpha). Half red over
        // grey has red 0x80 + 0x40 = 0xC0 and 0x40 in the others; light without alpha keeps the
        // whole background, so green is 0x80 + 0x3F = 0xBF.
        uint32_t drawn;
    } cases[] = {
        {"opaque", kRed, Color::White(), kRed},
        {"clear", 0, Color::White(), kGrey},
        {"clear, tinted", 0, Color::Hex(0x00FF00), kGrey},
        {"light without alpha", 0x00003F00, Color::White(), 0xFF80BF80},
        {"half", 0x80800000, Color::White(), 0xFFC04040},
        {"opaque, tinted", kRed, Color::Hex(0x00FF00), kBlack},
        {"opaque, half seen", kRed, kHalfWhite, 0xFFC04040},
    };
    // Every sprite has 12 pixels and is placed to cover the whole 6 x 2 screen: 6 x 2 as it is, 4
    // x 3 stretched to 6 x 3, and 2 x 6 turned on its side, which lands left of zero and is moved
    // back by 6.
    const struct {
        const char* how;
        int width;
        Affine map;
    } placements[] = {
        {"at its own size", 6, {}},
        {"enlarged", 4, Affine::Scale({1.5f, 1})},
        {"turned", 2, Affine::Translation({6, 0}) * Affine::Rotation(90)},
    };
    for (const auto& c : cases) {
        for (const auto& placement : placements) {
            const auto sprite = SpriteOf(placement.width, std::vector(12, c.pixel));
            DrawList list;
            list.Reset({6, 2}, Color::Hex(0x808080));
            list.AddSprite(placement.map,
                           {0, 0, static_cast<float>(placement.width), 12.0f / placement.width}, *sprite,
                           c.tint);
            Bitmap bitmap;
            Rasterize(list, bitmap);
            EXPECT_THAT(bitmap.pixels, Each(c.drawn)) << c.what << ", " << placement.how;
        }
    }
}

// Runs are blended several pixels at a time, and their last pixels as the last whole vector of the run: at
// every length, over any pixels, each comes out as it does when blended alone.
TEST_F(SoftwareRendererTest, RunsOfEveryLengthBlendAsTheirPixelsDoOneByOne) {
    const uint32_t source[] = {0x80800000, kRed, 0,          0x40102030, kWhite,     0x00003F00, kBlue,
                               0xC0C0C0C0, 0,    0,          kGreen,     0x80808080, kRed,       kRed,
                               kRed,       kRed, 0x20000020, 0xFF123456, 0,          kGrey};
    std::vector<uint32_t> under(std::size(source));
    // A different opaque colour lies under each pixel, so a result written one place off would
    // show.
    for (size_t i = 0; i < under.size(); ++i) under[i] = 0xFF000000 | static_cast<uint32_t>(i * 0x0B1D2F);
    const struct {
        const char* what;
        std::function<void(std::span<uint32_t>, size_t first)> blend;
    } blends[] = {
        {"pixels", [&](std::span<uint32_t> run, size_t first) { BlendPixels(run, source + first, kWhite); }},
        {"tinted pixels",
         [&](std::span<uint32_t> run, size_t first) { BlendPixels(run, source + first, 0xFF20C040); }},
        {"pixels seen through",
         [&](std::span<uint32_t> run, size_t first) { BlendPixels(run, source + first, 0x80808080); }},
        {"a colour", [](std::span<uint32_t> run, size_t) { BlendColor(run, 0x80402010); }},
        {"a fill", [](std::span<uint32_t> run, size_t) { Fill(run, kBlue); }},
    };
    for (const auto& b : blends) {
        for (size_t first : {0u, 3u}) {
            for (size_t length = 1; first + length <= under.size(); ++length) {
                std::vector<uint32_t> whole = under;
                std::vector<uint32_t> alone = under;
                b.blend(std::span(whole).subspan(first, length), first);
                for (size_t i = first; i < first + length; ++i) b.blend(std::span(alone).subspan(i, 1), i);
                // Compares all 20 pixels, so that writing before or past the run fails too.
                EXPECT_EQ(whole, alone) << b.what << ", " << length << " from " << first;
            }
        }
    }
}

// A renderer keeps a copy of a picture sampled at the size it is drawn at and draws the next quads of that
// size from it: on whole pixels they show exactly what sampling each shows, in the frame that made the copy,
// in the next one, and once the picture changed.
TEST_F(SoftwareRendererTest, QuadsDrawnFromAKeptCopyShowWhatSamplingShows) {
    const auto ramp = SpriteOf(4, {kBlack, kGrey, kWhite, kRed, kGreen, kBlue, kBlack, kWhite});
    const auto draw = [&](DrawList& list, int copies) {
        list.Reset({24, 4}, Color::Black());
        for (int i = 0; i < copies; ++i)
            list.AddSprite(Affine::Translation({8.0f * static_cast<float>(i), 0}), {0, 0, 8, 4}, *ramp,
                           Color::White());
    };
    // The reference: one quad drawn without a renderer, its 8 columns repeated three times in each
    // row to fill the 24 pixels. Called anew for each check, it sees the texture as it is at that
    // moment.
    const auto sampledAlone = [&] {
        DrawList list;
        draw(list, 1);
        Bitmap bitmap;
        Rasterize(list, bitmap);
        std::vector<uint32_t> thrice;
        for (int y = 0; y < 4; ++y) {
            for (int i = 0; i < 3; ++i) thrice.insert(thrice.end(), &bitmap.at(0, y), &bitmap.at(8, y));
        }
        return thrice;
    };

    SoftwareRenderer renderer;
    DrawList list;
    draw(list, 3);
    Bitmap bitmap;
    renderer.Draw(list, bitmap);
    EXPECT_EQ(bitmap.pixels, sampledAlone()) << "the frame that makes the copy";
    renderer.Draw(list, bitmap);
    EXPECT_EQ(bitmap.pixels, sampledAlone()) << "the next frame";
    // The list is not rebuilt, so the renderer has to notice by itself that its copy is out of
    // date.
    ramp->texture->Amend([](Bitmap& pixels) { pixels.at(1, 0) = kBlue; });
    renderer.Draw(list, bitmap);
    EXPECT_EQ(bitmap.pixels, sampledAlone()) << "a changed picture";
}

// Rows that opaque quads in front cover are left out, and only those: the frames are the same as when every
// quad is drawn in full, in the frame that makes the copies and in those drawn from them.
TEST_F(SoftwareRendererTest, QuadsCoveredByOpaqueOnesShowWhatDrawingEverythingShows) {
    constexpr uint32_t kHalfRed = 0x80800000;
    const auto under = SpriteOf(4, {kRed, kHalfRed, kGreen, 0, kBlue, kWhite, kHalfRed, kGrey});
    const auto opaque = SpriteOf(2, {kWhite, kGreen, kBlue, kRed});
    const auto holed = SpriteOf(3, {kWhite, kHalfRed, kBlue, kGreen, 0, kRed});
    const auto translucent = SpriteOf(2, std::vector(4, kHalfRed));
    // Covers that may hide what lies below come beside ones that must not: half red in the
    // texture, a half-seen tint on an opaque texture, a hole in the middle column. The corner and
    // turned cases have edges that fall inside pixels.
    const struct {
        const char* what;
        const Sprite& cover;
        Affine map;
        Color tint;
    } cases[] = {
        {"covering all", *opaque, Affine::Scale({20, 15}), Color::White()},
        {"covering a corner", *opaque, Affine::Translation({13.4f, 9.7f}) * Affine::Scale({7.3f, 5.1f}),
         Color::White()},
        {"with a hole in each row", *holed, Affine::Translation({2, 3}) * Affine::Scale({11, 12}),
         Color::White()},
        {"translucent", *translucent, Affine::Scale({20, 15}), Color::White()},
        {"tinted", *opaque, Affine::Scale({20, 15}), Color::Hex(0x00FF00)},
        {"seen through", *opaque, Affine::Scale({20, 15}), kHalfWhite},
        {"turned", *opaque, Affine::Translation({20, -6}) * Affine::Rotation(35) * Affine::Scale({14, 14}),
         Color::White()},
    };
    for (const auto& c : cases) {
        DrawList list;
        list.Reset({40, 30}, Color::Hex(0x808080));
        // Each quad is 10 x 10 pixels and set 5.5 to the right of the last, at a height of 0, 3.2
        // or 6.4, so neighbours overlap and the order of blending shows.
        for (int i = 0; i < 6; ++i) {
            const auto at = Vec2{5.5f * static_cast<float>(i), 3.2f * static_cast<float>(i % 3)};
            list.AddSprite(Affine::Translation(at) * Affine::Scale({2.5f, 5}), {0, 0, 4, 2}, *under,
                           Color::White());
        }
        list.AddSprite(Affine::Translation({1, 20}), {0, 0, 4, 2}, *under, Color::White());
        list.AddSprite(c.map, {0, 0, 2, 2}, c.cover, c.tint);
        SoftwareRenderer skipping;
        SoftwareRenderer drawingAll(false);
        for (const char* frame : {"first", "second"}) {
            Bitmap skipped;
            Bitmap drawn;
            skipping.Draw(list, skipped);
            drawingAll.Draw(list, drawn);
            EXPECT_EQ(skipped.pixels, drawn.pixels) << c.what << ", " << frame << " frame";
        }
    }
}

// Copies are sampled as if a quad stood on whole pixels, but the quad's own edges say which pixels it takes.
TEST_F(SoftwareRendererTest, EnlargedQuadsThatMeetCoverEachPixelOnceInEveryFrame) {
    // Half white tells the errors apart: a pixel left out stays black, one covered twice becomes
    // three quarters white, which Rows shows as '?'.
    const auto halfWhite = SpriteOf(2, std::vector(4, 0x80808080u));
    DrawList list;
    list.Reset({18, 3}, Color::Black());
    // The quads run from 0.3 to 0.3 + 5 * 3.3 = 16.8. A pixel belongs to the quad that holds its
    // centre, so the centres 0.5 to 16.5 make 17 grey pixels and the last column stays black.
    for (int i = 0; i < 5; ++i) {
        list.AddSprite(Affine::Translation({0.3f + 3.3f * static_cast<float>(i), 0}), {0, 0, 3.3f, 3},
                       *halfWhite, Color::White());
    }
    SoftwareRenderer renderer;
    Bitmap bitmap;
    for (const char* frame : {"first", "second"}) {
        renderer.Draw(list, bitmap);
        EXPECT_THAT(Rows(bitmap), Each(std::string(17, '+') + ".")) << frame << " frame";
    }
}

TEST_F(SoftwareRendererTest, NeighbouringTrianglesCoverEachPixelOnce) {
    // The shared edges run through pixel centres, and the screen is taller than one thread's band.
    const Vertex fan[] = {{{30.5f, 30.5f}}, {{0, 0}},  {{61, 0}},   {{61, 61}},
                          {{30.5f, 61}},    {{0, 61}}, {{0, 30.5f}}};
    // The triangles wind both ways, 0 1 2 in one direction and 0 3 2 in the other, so coverage
    // must not depend on the winding.
    const uint16_t indices[] = {0, 1, 2, 0, 3, 2, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 1, 6};
    EXPECT_THAT(
        Render({61, 61}, [&](DrawList& list) { list.AddMesh({}, fan, indices, nullptr, kHalfWhite); }),
        Each(std::string(61, '+')));
}

TEST_F(SoftwareRendererTest, AMeshShowsThePartOfTheSpriteItsVerticesName) {
    // The second pair of each vertex names a place in the sprite, where 1 is its full width or
    // height and y grows upward. The third pixel of the lower row asks for x = 2.5 / 4 * 2 = 1.25,
    // past the right edge, and gets the last column's white; repeating the sprite would give blue.
    const Vertex triangle[] = {{{0, 0}, {0, 0}}, {{4, 0}, {2, 0}}, {{0, 2}, {0, 1}}};
    const uint16_t indices[] = {0, 1, 2};
    EXPECT_THAT(
        Render({3, 2},
               [&](DrawList& list) { list.AddMesh({}, triangle, indices, corners_.get(), Color::White()); }),
        ElementsAre("R..", "BWW"));
}

TEST_F(SoftwareRendererTest, SlicedBordersKeepTheirSizeUntilTheyNoLongerFit) {
    const auto frame = SpriteOf(4, {kRed, kRed, kRed, kRed,         //
                                    kBlue, kWhite, kWhite, kGreen,  //
                                    kBlue, kWhite, kWhite, kGreen,  //
                                    kBlue, kWhite, kWhite, kGreen});
    frame->border = {.left = 2, .right = 2, .top = 2};
    const auto sliced = [&](Vec2 size, float unitsPerPixel) {
        return Render(size, [&](DrawList& list) {
            list.AddSliced({}, Rect::Between({}, size), *frame, unitsPerPixel, Color::White());
        });
    };
    // The borders of 2 and 2 fill the width of 4, the top keeps its 2 rows and the other 3
    // stretch, so red stays one row high.
    EXPECT_THAT(sliced({4, 5}, 1), ElementsAre("RRRR", "BWWG", "BWWG", "BWWG", "BWWG"));
    // Ten units a pixel ask for 20 + 20 across a width of 4. All borders shrink to a tenth
    // together, the top included, so it is 2 rows high again.
    EXPECT_THAT(sliced({4, 3}, 10), ElementsAre("RRRR", "BWWG", "BWWG"));
}

TEST_F(SoftwareRendererTest, MasksShowARendererInsideOrOutsideTheirOpaquePixels) {
    // The camera shows 2 units in height, twice its size of 1, on 2 pixels: one pixel is one unit,
    // and x runs from -2.5 to 2.5.
    engine().input().SetScreenSize({5, 2});
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::Black();
    // The masks cover columns 0 to 2 and 1 to 3 and add up. In the lower row each has just its
    // left pixel opaque, as alpha 0x10 is too faint to count, which leaves columns 0 and 1.
    for (const float x : {-1.0f, 0.0f}) {
        auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
        mask->sprite = SpriteOf(3, {kWhite, kWhite, kWhite, kWhite, 0x10101010, 0});
        mask->transform().SetLocalPosition({x, 0, 0});
    }
    auto* veil = GameObject::Create("veil")->AddComponent<SpriteRenderer>();
    veil->sprite = SpriteOf(1, {kWhite});
    veil->size = {5, 2};
    veil->color = kHalfWhite;

    veil->maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_THAT(Rows(RenderFrame()), ElementsAre("++++.", "++..."));
    veil->maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_THAT(Rows(RenderFrame()), ElementsAre("....+", "..+++"));
}

TEST_F(SoftwareRendererTest, AnAmendedTextureChangesAtEveryMipLevel) {
    Texture texture(2, 2);
    // Reading level 1 first makes sure that it exists before the change; Amend has to renew it.
    // One white pixel of four gives 255 / 4, rounded to 0x40, in each channel.
    EXPECT_EQ(texture.bitmap(1).at(0, 0), 0u);
    texture.Amend([](Bitmap& bitmap) { bitmap.at(0, 0) = kWhite; });
    EXPECT_EQ(texture.bitmap(1).at(0, 0), 0x40404040u);
}

// Frames of fewer rows than the encoder has strips, and of more.
TEST_F(SoftwareRendererTest, AScreenshotReadsBackAsTheFrame) {
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {37, 23}}) {
        Bitmap frame(width, height);
        // The multiplier is odd, so no two pixels share a colour and a row out of place would be
        // seen. All are opaque, which makes colours multiplied by alpha and plain ones the same.
        for (size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] = 0xFF000000 | (i * 0x9E3779u & 0xFFFFFF);
        const std::string file = DataPath("shot.png");
        ASSERT_TRUE(SavePng(frame, file));

        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(file.c_str()),
                                                                            SDL_FreeSurface);
        ASSERT_TRUE(read) << IMG_GetError();
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
            SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        ASSERT_TRUE(pixels);
        ASSERT_EQ(pixels->w, width);
        ASSERT_EQ(pixels->h, height);
        std::vector<uint32_t> back;
        // A surface may pad its rows, so each is found by the pitch in bytes, not by the width.
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(pixels->pixels) +
                                                                y * pixels->pitch);
            back.insert(back.end(), row, row + width);
        }
        EXPECT_EQ(back, frame.pixels) << width << " x " << height;
    }
}

TEST_F(SoftwareRendererTest, AScreenshotThatCannotBeWrittenIsAnError) {
    EXPECT_FALSE(SavePng(Bitmap(2, 2), "/no/such/folder/shot.png"));
    EXPECT_EQ(logs_.Count(LogType::Error, "/no/such/folder/shot.png"), 1);
}

}  // namespace
}  // namespace engine
