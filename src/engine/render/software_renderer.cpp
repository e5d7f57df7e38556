#include "engine/render/software_renderer.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/render/device_mesh.h"
#include "engine/render/pixel_spans.h"

namespace engine {

namespace {

// Threads take bands of rows, so none ever touches another's pixels.
constexpr int kBandHeight = 24;
constexpr unsigned kMostThreads = 8;

// The first pixel whose centre is at or past a coordinate. Of two polygons that share an edge, exactly one
// gets each pixel along it.
int FirstPixelFrom(float coordinate, float min, float max) {
    const float edge = std::clamp(coordinate, min, max) - 0.5f;
    const auto whole = static_cast<int>(edge);
    return whole + (static_cast<float>(whole) < edge ? 1 : 0);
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
                           return corner.texel - corner.position == offset && IsInSource(corner.texel);
                       });
        if (onePerPixel_) toTexel_ = Affine::Translation(offset);
    }

    void DrawRows(int first, int end, Bitmap& target) const {
        for (int y = std::max(first, top_); y < std::min(end, bottom_); ++y) DrawRow(y, target);
    }

private:
    struct Edge {
        Vec2 start;
        float slope = 0.0f;
        int top = 0;
        int bottom = 0;
    };

    bool IsInSource(Vec2 texel) const {
        return texel.x >= 0.0f && texel.y >= 0.0f && texel.x <= static_cast<float>(source_->width) &&
               texel.y <= static_cast<float>(source_->height);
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

    void DrawRow(int y, Bitmap& target) const {
        const float middle = static_cast<float>(y) + 0.5f;
        float left = clip_.xMax();
        float right = clip_.x;
        for (const Edge& edge : std::span(edges_).first(edgeCount_)) {
            if (y < edge.top || y >= edge.bottom) continue;
            const float x = edge.start.x + (middle - edge.start.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int first = FirstPixelFrom(left, clip_.x, clip_.xMax());
        const int end = FirstPixelFrom(right, clip_.x, clip_.xMax());
        if (first >= end) return;

        const std::span run(&target.at(first, y), static_cast<size_t>(end - first));
        const Vec2 texel = toTexel_.Apply({static_cast<float>(first) + 0.5f, middle});
        if (!source_) {
            BlendColor(run, color_);
        } else if (onePerPixel_) {
            const int index = static_cast<int>(texel.y) * source_->width + static_cast<int>(texel.x);
            BlendPixels(run, source_->pixels.data() + index, color_);
        } else {
            BlendSamples(run, *source_, texel, toTexel_.xAxis, color_);
        }
    }

    int top_ = std::numeric_limits<int>::max();
    int bottom_ = 0;
    const Bitmap* source_;
    uint32_t color_;
    Rect clip_;
    Affine toTexel_;
    bool onePerPixel_ = false;
    std::array<Edge, 4> edges_;
    size_t edgeCount_ = 0;
};

// The polygons of a frame. Making them paints the textures, which only the main thread may do.
class Polygons {
public:
    explicit Polygons(const DrawList& list) : background_(ToPixel(list.background().WithAlpha(1.0f))) {
        polygons_.reserve(list.items().size());
        DeviceMesh mesh;
        for (const DrawItem& item : list.items()) {
            mesh.Assign(list, item);
            const Bitmap* source = item.texture ? &Filterable(item.texture->bitmap(mesh.mipLevel)) : nullptr;
            for (size_t i = 0; i < mesh.vertices.size(); i += mesh.cornersPerPolygon) {
                polygons_.emplace_back(std::span(mesh.vertices).subspan(i, mesh.cornersPerPolygon), mesh,
                                       source);
            }
        }
    }

    void DrawRows(int first, int end, Bitmap& target) const {
        std::fill_n(&target.at(0, first), (end - first) * target.width, background_);
        for (const Polygon& polygon : polygons_) polygon.DrawRows(first, end, target);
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
    std::vector<Polygon> polygons_;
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

SoftwareRenderer::SoftwareRenderer() : bands_(std::make_unique<BandThreads>()) {}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::Draw(const DrawList& list, Bitmap& target) {
    const auto width = static_cast<int>(list.screenSize().x);
    const auto height = static_cast<int>(list.screenSize().y);
    if (target.width != width || target.height != height) target = Bitmap(width, height);
    if (target.pixels.empty()) return;

    const Polygons polygons(list);
    std::atomic<int> nextRow = 0;
    bands_->RunOnAll([&] {
        for (int row; (row = nextRow.fetch_add(kBandHeight)) < height;) {
            polygons.DrawRows(row, std::min(row + kBandHeight, height), target);
        }
    });
}

void Rasterize(const DrawList& list, Bitmap& target) {
    SoftwareRenderer().Draw(list, target);
}

}  // namespace engine
