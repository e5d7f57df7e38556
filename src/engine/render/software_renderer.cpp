#include "engine/render/software_renderer.h"

#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_map>

#include "engine/render/device_mesh.h"
#include "engine/render/pixel_spans.h"

namespace engine {

namespace {

// Threads take bands of rows, so none ever touches another's pixels.
constexpr int kBandHeight = 24;
// Each thread reads the same pictures into caches of its own: past six, a frame takes little less time to
// wait for and more processor time in all.
constexpr unsigned kMostThreads = 6;

// The first pixel whose centre is at or past a coordinate. Of two polygons that share an edge, exactly one
// gets each pixel along it.
int FirstPixelFrom(float coordinate, float min, float max) {
    const float edge = std::clamp(coordinate, min, max) - 0.5f;
    const auto whole = static_cast<int>(edge);
    return whole + (static_cast<float>(whole) < edge ? 1 : 0);
}

struct Columns {
    int first = 0;
    int end = 0;
};

// For each row, its longest run of opaque pixels: whatever is drawn under them is covered.
std::vector<Columns> OpaqueRuns(const Bitmap& bitmap) {
    std::vector<Columns> runs(static_cast<size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        Columns& longest = runs[static_cast<size_t>(y)];
        for (int x = 0; x < bitmap.width;) {
            if (bitmap.at(x, y) >> 24 != 0xFF) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < bitmap.width && bitmap.at(x, y) >> 24 == 0xFF) ++x;
            if (x - start > longest.end - longest.first) longest = {start, x};
        }
    }
    return runs;
}

// Takes the unit triangle to the first three corners.
Affine Spanning(std::span<const DeviceVertex> corners, Vec2 DeviceVertex::*point) {
    return {corners[1].*point - corners[0].*point, corners[2].*point - corners[0].*point, corners[0].*point};
}

// A triangle or a parallelogram, ready to be drawn row by row.
class Polygon {
public:
    Polygon(std::span<const DeviceVertex> corners, const DeviceMesh& mesh, const Bitmap* source)
        : source_(source),
          color_(mesh.color),
          clip_(mesh.clip),
          toTexel_(Spanning(corners, &DeviceVertex::texel) *
                   Spanning(corners, &DeviceVertex::position).Inverse()) {
        for (size_t i = 0; i < corners.size(); ++i) {
            AddEdge(corners[i].position, corners[(i + 1) % corners.size()].position);
        }
        const Vec2 offset = corners[0].texel - corners[0].position;
        onePerPixel_ = source && offset == Vec2{std::floor(offset.x), std::floor(offset.y)} &&
                       std::ranges::all_of(corners, [&](const DeviceVertex& corner) {
                           return corner.texel - corner.position == offset && Covers(*source_, corner.texel);
                       });
        if (onePerPixel_) SetPixelOffset(offset);
        // Along an upright rectangle every row starts and ends in the same columns.
        if (edgeCount_ > 0 && std::ranges::all_of(std::span(edges_).first(edgeCount_),
                                                  [](const Edge& edge) { return edge.slope == 0.0f; })) {
            fixedColumns_ = ColumnsOf(top_);
        }
    }

    int top() const { return top_; }
    int bottom() const { return bottom_; }
    bool Samples() const { return source_ && !onePerPixel_; }

    // Whether its opaque pixels hide what lies under them whatever it is: an opaque tint keeps them opaque.
    bool Hides() const { return color_ >> 24 == 0xFF && (!source_ || opaqueRuns_); }

    Columns ColumnsAt(int y) const { return fixedColumns_ ? *fixedColumns_ : ColumnsOf(y); }

    // The part of the columns of a row that it covers, if it Hides().
    Columns HiddenAt(int y, Columns columns) const {
        if (!source_) return columns;
        const Columns run = (*opaqueRuns_)[static_cast<size_t>(y + rowOffset_)];
        return {std::max(columns.first, run.first - columnOffset_),
                std::min(columns.end, run.end - columnOffset_)};
    }

    void DrawRun(int y, Columns columns, Bitmap& target) const {
        const auto [first, end] = columns;
        const std::span run(&target.at(first, y), static_cast<size_t>(end - first));
        if (!source_) {
            BlendColor(run, color_);
        } else if (onePerPixel_) {
            const int index = (y + rowOffset_) * source_->width + first + columnOffset_;
            BlendPixels(run, source_->pixels.data() + index, color_);
        } else {
            const Vec2 texel =
                toTexel_.Apply({static_cast<float>(first) + 0.5f, static_cast<float>(y) + 0.5f});
            BlendSamples(run, *source_, texel, toTexel_.xAxis, color_);
        }
    }

    // Takes each pixel from a copy of the samples, whose first pixel lies at the origin on the screen, unless
    // a corner lies outside it.
    void DrawFrom(const Bitmap& copy, const std::vector<Columns>* opaqueRuns, Vec2 origin,
                  std::span<const DeviceVertex> corners) {
        if (!std::ranges::all_of(corners, [&](const DeviceVertex& corner) {
                return Covers(copy, corner.position - origin);
            })) {
            return;
        }
        source_ = &copy;
        opaqueRuns_ = opaqueRuns;
        onePerPixel_ = true;
        SetPixelOffset(-origin);
    }

private:
    struct Edge {
        Vec2 start;
        float slope = 0.0f;
        int top = 0;
        int bottom = 0;
    };

    static bool Covers(const Bitmap& bitmap, Vec2 point) {
        return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(bitmap.width) &&
               point.y <= static_cast<float>(bitmap.height);
    }

    void AddEdge(Vec2 from, Vec2 to) {
        if (to.y < from.y) std::swap(from, to);
        const int top = FirstPixelFrom(from.y, clip_.y, clip_.yMax());
        const int bottom = FirstPixelFrom(to.y, clip_.y, clip_.yMax());
        if (top == bottom) return;
        edges_[edgeCount_++] = {from, (to.x - from.x) / (to.y - from.y), top, bottom};
        top_ = std::min(top_, top);
        bottom_ = std::max(bottom_, bottom);
    }

    void SetPixelOffset(Vec2 offset) {
        columnOffset_ = static_cast<int>(offset.x);
        rowOffset_ = static_cast<int>(offset.y);
    }

    Columns ColumnsOf(int y) const {
        const float middle = static_cast<float>(y) + 0.5f;
        float left = clip_.xMax();
        float right = clip_.x;
        for (const Edge& edge : std::span(edges_).first(edgeCount_)) {
            if (y < edge.top || y >= edge.bottom) continue;
            const float x = edge.start.x + (middle - edge.start.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return {FirstPixelFrom(left, clip_.x, clip_.xMax()), FirstPixelFrom(right, clip_.x, clip_.xMax())};
    }

    int top_ = std::numeric_limits<int>::max();
    int bottom_ = 0;
    const Bitmap* source_;
    uint32_t color_;
    Rect clip_;
    Affine toTexel_;
    bool onePerPixel_ = false;
    const std::vector<Columns>* opaqueRuns_ = nullptr;  // of the source's rows, where known
    int columnOffset_ = 0;  // from a pixel of the target to its pixel of the source, one for one
    int rowOffset_ = 0;
    std::optional<Columns> fixedColumns_;
    std::array<Edge, 4> edges_;
    size_t edgeCount_ = 0;
};

}  // namespace

// Sampling takes most of a frame's time, and a map draws a few pictures at one size over and over. So a quad
// that is drawn larger or smaller than its picture, or turned, is drawn pixel for pixel from a copy sampled
// at that size once the same picture, size and turn come up a second time, in the same frame or the next. The
// copy is sampled as if the quad's first corner stood on a whole pixel: the picture moves by less than half a
// pixel, and moves in whole pixels, while the quad's edges stay where they are, so quads that meet still do.
// A copy that a frame leaves unused, as after a change of zoom, is dropped, and all copies together hold no
// more pixels than a few screens.
class ResampledCopies {
public:
    void BeginFrame(const Bitmap& target) { mostPixels_ = kScreens * target.pixels.size(); }

    // The copy to draw a quad from, or null to sample the source. The copy's first pixel lies at the origin;
    // its opaque runs are known once the copies are made.
    const Bitmap* Find(std::span<const DeviceVertex> corners, const Texture& texture, int mipLevel,
                       const Bitmap& source, Vec2& origin, const std::vector<Columns>*& opaqueRuns) {
        std::weak_ptr<const Texture> owner = texture.weak_from_this();
        if (owner.expired()) return nullptr;
        Key key{&texture, texture.revision(), mipLevel, {}, {}};
        for (size_t i = 0; i < kCorners; ++i) {
            key.texels[i] = corners[i].texel;
            const Vec2 offset = (corners[i].position - corners[0].position) * kShapeGrid;
            key.shape[i] = {static_cast<int>(std::round(offset.x)), static_cast<int>(std::round(offset.y))};
        }
        const auto [entry, isNew] = copies_.try_emplace(key);
        Copy& copy = entry->second;
        copy.used = true;
        // A texture at the address of one that is gone is another texture.
        if (isNew || copy.texture.expired()) {
            Forget(copy);
            copy.texture = std::move(owner);
            return nullptr;
        }
        if (copy.pixels.pixels.empty() && !Plan(key, source, copy)) return nullptr;
        const Vec2 corner = corners[0].position;
        origin = Vec2{std::round(corner.x), std::round(corner.y)} + copy.first;
        opaqueRuns = &copy.opaqueRuns;
        return &copy.pixels;
    }

    bool AnyToMake() const { return !toMake_.empty(); }

    // Samples the next copy that the frame found to make; false once none is left. Any thread may call it.
    bool MakeNext() {
        const size_t index = nextToMake_.fetch_add(1);
        if (index >= toMake_.size()) return false;
        const auto& [copy, source] = toMake_[index];
        for (int y = 0; y < copy->pixels.height; ++y) {
            const Vec2 first = copy->toTexel.Apply({0.5f, static_cast<float>(y) + 0.5f});
            CopySamples(std::span(&copy->pixels.at(0, y), static_cast<size_t>(copy->pixels.width)), *source,
                        first, copy->toTexel.xAxis);
        }
        copy->opaqueRuns = OpaqueRuns(copy->pixels);
        return true;
    }

    void EndFrame() {
        for (auto entry = copies_.begin(); entry != copies_.end();) {
            if (std::exchange(entry->second.used, false)) {
                ++entry;
            } else {
                Forget(entry->second);
                entry = copies_.erase(entry);
            }
        }
        toMake_.clear();
        nextToMake_ = 0;
    }

private:
    static constexpr size_t kCorners = 4;
    static constexpr size_t kScreens = 2;
    // Quads whose corners lie closer than this part of a pixel share a copy.
    static constexpr float kShapeGrid = 16.0f;

    struct Key {
        const Texture* texture;
        int revision;
        int mipLevel;
        std::array<Vec2, kCorners> texels;
        std::array<std::array<int, 2>, kCorners> shape;  // from the first corner, on the grid
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            uint64_t hash = std::bit_cast<uintptr_t>(key.texture);
            const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 0x9E3779B97F4A7C15ull; };
            mix(static_cast<uint32_t>(key.revision) * uint64_t{Texture::kMipLevels} +
                static_cast<uint32_t>(key.mipLevel));
            for (size_t i = 0; i < kCorners; ++i) {
                // Plus zero, so that -0 and 0, which compare equal, hash alike.
                mix(std::bit_cast<uint32_t>(key.texels[i].x + 0.0f));
                mix(std::bit_cast<uint32_t>(key.texels[i].y + 0.0f));
                mix(static_cast<uint64_t>(static_cast<uint32_t>(key.shape[i][0])) << 32 |
                    static_cast<uint32_t>(key.shape[i][1]));
            }
            return static_cast<size_t>(hash ^ hash >> 32);
        }
    };
    struct Copy {
        std::weak_ptr<const Texture> texture;
        Bitmap pixels;  // empty until the quad comes up a second time
        std::vector<Columns> opaqueRuns;
        Vec2 first;      // the copy's first pixel, from the quad's first corner put on a whole pixel
        Affine toTexel;  // from the copy's pixels to the source's
        bool used = true;
    };

    // Sizes the copy to take any pixel whose centre lies in a quad of its shape, put within half a pixel of
    // where it was, and queues it to be sampled.
    bool Plan(const Key& key, const Bitmap& source, Copy& copy) {
        std::array<DeviceVertex, kCorners> onGrid;
        Vec2 low{};
        Vec2 high{};
        for (size_t i = 0; i < kCorners; ++i) {
            onGrid[i] = {
                Vec2{static_cast<float>(key.shape[i][0]), static_cast<float>(key.shape[i][1])} / kShapeGrid,
                key.texels[i]};
            low = {std::min(low.x, onGrid[i].position.x), std::min(low.y, onGrid[i].position.y)};
            high = {std::max(high.x, onGrid[i].position.x), std::max(high.y, onGrid[i].position.y)};
        }
        copy.first = Vec2{std::floor(low.x), std::floor(low.y)} - Vec2{1, 1};
        const Vec2 size = Vec2{std::ceil(high.x), std::ceil(high.y)} + Vec2{1, 1} - copy.first;
        const auto pixels = static_cast<size_t>(size.x * size.y);
        if (pixels_ + pixels > mostPixels_) return false;
        pixels_ += pixels;
        copy.pixels = Bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
        copy.toTexel = Spanning(onGrid, &DeviceVertex::texel) *
                       Spanning(onGrid, &DeviceVertex::position).Inverse() * Affine::Translation(copy.first);
        toMake_.emplace_back(&copy, &source);
        return true;
    }

    void Forget(Copy& copy) {
        pixels_ -= copy.pixels.pixels.size();
        copy.pixels = {};
        copy.opaqueRuns = {};
    }

    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::vector<std::pair<Copy*, const Bitmap*>> toMake_;
    std::atomic<size_t> nextToMake_ = 0;
    size_t pixels_ = 0;
    size_t mostPixels_ = 0;
};

namespace {

// The columns of a row that opaque polygons cover, a bit for each: a row may hold many runs of them, and
// finding a polygon's place among runs costs a mispredicted step for each.
class Hidden {
public:
    void Clear(int width) {
        words_.assign(static_cast<size_t>(width + kBits - 1) / kBits, 0);
        any_ = false;
    }

    // Hands over the parts of the columns left visible, left to right.
    template <class Use>
    void ForEachVisible(Columns columns, Use use) const {
        if (!any_) {
            use(columns);
            return;
        }
        for (int x = Next(columns.first, columns.end, false); x < columns.end;) {
            const int end = Next(x, columns.end, true);
            use(Columns{x, end});
            x = Next(end, columns.end, false);
        }
    }

    void Add(Columns columns) {
        if (columns.first >= columns.end) return;
        any_ = true;
        const auto mask = [](int from, int to) {  // bits from..to - 1 of a word, with to - from at least 1
            return (~uint64_t{0} >> (kBits - (to - from))) << from;
        };
        const int firstWord = columns.first / kBits;
        const int lastWord = (columns.end - 1) / kBits;
        for (int word = firstWord; word <= lastWord; ++word) {
            const int from = word == firstWord ? columns.first % kBits : 0;
            const int to = word == lastWord ? (columns.end - 1) % kBits + 1 : kBits;
            words_[static_cast<size_t>(word)] |= mask(from, to);
        }
    }

private:
    static constexpr int kBits = 64;

    // The first column from x on, short of the end, that is covered or not; else the end.
    int Next(int x, int end, bool covered) const {
        while (x < end) {
            const int base = x - x % kBits;
            const uint64_t word = words_[static_cast<size_t>(x / kBits)] ^ (covered ? 0 : ~uint64_t{0});
            const uint64_t from = word & (~uint64_t{0} << (x % kBits));
            if (from != 0) return std::min(end, base + std::countr_zero(from));
            x = base + kBits;
        }
        return end;
    }

    std::vector<uint64_t> words_;
    bool any_ = false;
};

// Rows of polygons that opaque ones in front cover completely need not be drawn, nor the background there.
// So a band is gone through from the front, noting what is covered, and the parts left are drawn back to
// front as before: each pixel comes out as it would have.
struct BandScratch {
    struct Part {
        uint32_t polygon;
        int y;
        Columns columns;
    };
    std::array<Hidden, kBandHeight> rows;
    std::vector<Part> parts;
};

// The polygons of a frame, and for each band of rows the ones that reach into it. Making them paints the
// textures, which only the main thread may do.
class Polygons {
public:
    Polygons(const DrawList& list, int height, ResampledCopies& copies, bool skipHidden)
        : background_(ToPixel(list.background().WithAlpha(1.0f))),
          skipHidden_(skipHidden),
          bands_(static_cast<size_t>((height + kBandHeight - 1) / kBandHeight)) {
        polygons_.reserve(list.items().size());
        DeviceMesh mesh;
        for (const DrawItem& item : list.items()) {
            mesh.Assign(list, item);
            const Bitmap* source = item.texture ? &Filterable(item.texture->bitmap(mesh.mipLevel)) : nullptr;
            for (size_t i = 0; i < mesh.vertices.size(); i += mesh.cornersPerPolygon) {
                const auto corners = std::span(mesh.vertices).subspan(i, mesh.cornersPerPolygon);
                Polygon& polygon = polygons_.emplace_back(corners, mesh, source);
                Vec2 origin;
                const std::vector<Columns>* opaqueRuns = nullptr;
                if (polygon.Samples() && corners.size() == 4) {
                    if (const Bitmap* copy =
                            copies.Find(corners, *item.texture, mesh.mipLevel, *source, origin, opaqueRuns))
                        polygon.DrawFrom(*copy, opaqueRuns, origin, corners);
                }
            }
        }
        for (size_t i = 0; i < polygons_.size(); ++i) {
            const int last = std::min(polygons_[i].bottom(), height) - 1;
            for (int band = std::max(polygons_[i].top(), 0) / kBandHeight; band <= last / kBandHeight; ++band)
                bands_[static_cast<size_t>(band)].push_back(static_cast<uint32_t>(i));
        }
    }

    int bandCount() const { return static_cast<int>(bands_.size()); }

    void DrawBand(int band, Bitmap& target) const {
        thread_local BandScratch scratch;
        const int first = band * kBandHeight;
        const int end = std::min(first + kBandHeight, target.height);
        for (Hidden& row : scratch.rows) row.Clear(target.width);
        scratch.parts.clear();
        const std::vector<uint32_t>& inBand = bands_[static_cast<size_t>(band)];
        for (auto i = inBand.rbegin(); i != inBand.rend(); ++i) {
            const Polygon& polygon = polygons_[*i];
            const bool hides = skipHidden_ && polygon.Hides();
            for (int y = std::max(first, polygon.top()); y < std::min(end, polygon.bottom()); ++y) {
                const Columns columns = polygon.ColumnsAt(y);
                if (columns.first >= columns.end) continue;
                Hidden& hidden = scratch.rows[static_cast<size_t>(y - first)];
                hidden.ForEachVisible(columns, [&](Columns part) { scratch.parts.push_back({*i, y, part}); });
                if (hides) hidden.Add(polygon.HiddenAt(y, columns));
            }
        }
        for (int y = first; y < end; ++y) {
            scratch.rows[static_cast<size_t>(y - first)].ForEachVisible({0, target.width}, [&](Columns part) {
                Fill(std::span(&target.at(part.first, y), static_cast<size_t>(part.end - part.first)),
                     background_);
            });
        }
        for (auto part = scratch.parts.rbegin(); part != scratch.parts.rend(); ++part)
            polygons_[part->polygon].DrawRun(part->y, part->columns, target);
    }

private:
    // Filtering reads two by two pixels, so a single row or column is repeated.
    const Bitmap& Filterable(const Bitmap& bitmap) {
        if (bitmap.width > 1 && bitmap.height > 1) return bitmap;
        Bitmap& wider = widened_.emplace_back(std::max(bitmap.width, 2), std::max(bitmap.height, 2));
        if (bitmap.pixels.empty()) return wider;
        for (int y = 0; y < wider.height; ++y) {
            for (int x = 0; x < wider.width; ++x)
                wider.at(x, y) = bitmap.at(x % bitmap.width, y % bitmap.height);
        }
        return wider;
    }

    uint32_t background_;
    bool skipHidden_;
    std::vector<Polygon> polygons_;
    std::vector<std::vector<uint32_t>> bands_;
    std::deque<Bitmap> widened_;
};

}  // namespace

// Helpers that sleep between frames; stopping one wakes it. Each frame wakes them all, and the frame is done
// once each has found no band left to draw.
class SoftwareRenderer::BandThreads {
public:
    BandThreads() {
        for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i) {
            helpers_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }

    // Runs the work on every thread, this one too, and returns once all of them have come back from it.
    void RunOnAll(const std::function<void()>& work) {
        {
            const std::scoped_lock lock(mutex_);
            work_ = &work;
            ++round_;
            busy_ = helpers_.size();
        }
        wake_.notify_all();
        work();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        work_ = nullptr;
    }

private:
    void Serve(const std::stop_token& stop) {
        uint64_t roundsServed = 0;
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [&] { return round_ != roundsServed; })) {
            roundsServed = round_;
            const std::function<void()>& work = *work_;
            lock.unlock();
            work();
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    const std::function<void()>* work_ = nullptr;
    uint64_t round_ = 0;
    size_t busy_ = 0;
    std::vector<std::jthread> helpers_;
};

SoftwareRenderer::SoftwareRenderer(bool skipHidden)
    : skipHidden_(skipHidden),
      bands_(std::make_unique<BandThreads>()),
      copies_(std::make_unique<ResampledCopies>()) {}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::Draw(const DrawList& list, Bitmap& target) {
    const auto width = static_cast<int>(list.screenSize().x);
    const auto height = static_cast<int>(list.screenSize().y);
    if (target.width != width || target.height != height) target = Bitmap(width, height);
    if (target.pixels.empty()) return;

    copies_->BeginFrame(target);
    const Polygons polygons(list, height, *copies_, skipHidden_);
    if (copies_->AnyToMake()) {
        bands_->RunOnAll([&] {
            while (copies_->MakeNext()) {
            }
        });
    }
    std::atomic<int> nextBand = 0;
    bands_->RunOnAll([&] {
        for (int band; (band = nextBand.fetch_add(1)) < polygons.bandCount();)
            polygons.DrawBand(band, target);
    });
    copies_->EndFrame();
}

void Rasterize(const DrawList& list, Bitmap& target) {
    SoftwareRenderer().Draw(list, target);
}

}  // namespace engine
