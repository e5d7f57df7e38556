#include "engine/render/pixel_spans.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

// Vectors of eight pixels are passed between inlined helpers only, never across a call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace engine {

namespace {

// Four pixels at a time, in the compiler's portable vector types. Sampling keeps to four, since its positions
// are stepped four at a time; blending takes eight where the processor has room for them.
constexpr size_t kLanes = 4;
using Pixels = uint32_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
using WidePixels = uint32_t __attribute__((vector_size(32)));
using WideWords = uint16_t __attribute__((vector_size(32)));
using WideHalves = uint64_t __attribute__((vector_size(32)));

template <class P>
struct Lanes;
template <>
struct Lanes<Pixels> {
    using ChannelWords = Words;
    using HalfWords = Halves;
};
template <>
struct Lanes<WidePixels> {
    using ChannelWords = WideWords;
    using HalfWords = WideHalves;
};
template <class P>
constexpr size_t kLanesOf = sizeof(P) / sizeof(uint32_t);

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;

// Every channel in a word of its own, where a product with a fraction has room.
template <class W>
struct Channels {
    W blueRed;
    W greenAlpha;
};

// Inlined everywhere, as the blends for wide vectors are built for more than one processor.
#define PIXEL_HELPER [[gnu::always_inline]] inline

template <class P, class W = typename Lanes<P>::ChannelWords>
PIXEL_HELPER Channels<W> Unpack(P pixels) {
    return {W(pixels) & 0xFF, W(pixels) >> 8};
}

template <class W>
PIXEL_HELPER auto Pack(Channels<W> channels) {
    using P = std::conditional_t<sizeof(W) == sizeof(Pixels), Pixels, WidePixels>;
    return P(channels.blueRed | channels.greenAlpha << 8);
}

template <class P>
PIXEL_HELPER auto InBothWords(P values) {
    return typename Lanes<P>::ChannelWords(values | values << 16);
}

// From 0..255 to 0..kOne.
template <class W>
PIXEL_HELPER W ToFraction(W bytes) {
    return bytes + (bytes >> 7);
}

template <class W>
PIXEL_HELPER Channels<W> Scale(Channels<W> channels, Channels<W> fractions) {
    return {(channels.blueRed * fractions.blueRed + kOne / 2) >> kFractionBits,
            (channels.greenAlpha * fractions.greenAlpha + kOne / 2) >> kFractionBits};
}

PIXEL_HELPER Channels<Words> Mix(Channels<Words> from, Channels<Words> to, Words fraction) {
    const auto mix = [fraction](Words a, Words b) {
        return ((a << kFractionBits) + (b - a) * fraction + kOne / 2) >> kFractionBits;
    };
    return {mix(from.blueRed, to.blueRed), mix(from.greenAlpha, to.greenAlpha)};
}

// Takes the source as packed pixels: untinted ones, the most, then need no unpacking at all.
template <class P>
PIXEL_HELPER P Over(P source, P target) {
    const auto rest = kOne - ToFraction(InBothWords(source >> 24));
    return source + Pack(Scale(Unpack(target), {rest, rest}));
}

template <class P>
PIXEL_HELPER P LoadWhole(const uint32_t* from) {
    P pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

template <class P>
PIXEL_HELPER void StoreWhole(P pixels, uint32_t* to) {
    std::memcpy(to, &pixels, sizeof pixels);
}

// Parts of a vector are built in a register, not through memory.
PIXEL_HELPER Pixels Load(const uint32_t* from, size_t count) {
    if (count == kLanes) return LoadWhole<Pixels>(from);
    return Pixels{from[0], count > 1 ? from[1] : 0, count > 2 ? from[2] : 0, 0};
}

PIXEL_HELPER void Store(Pixels pixels, uint32_t* to, size_t count) {
    if (count == kLanes) {
        StoreWhole(pixels, to);
        return;
    }
    to[0] = pixels[0];
    if (count > 1) to[1] = pixels[1];
    if (count > 2) to[2] = pixels[2];
}

// Neither blending nor tinting changes a target pixel under a transparent one, and an opaque pixel with no
// tint covers it as it is: both give exactly what the full blend would.
// Tested in halves: taking the vector apart lane by lane costs more than the blend it may save.
template <class P>
PIXEL_HELPER bool AllZero(P pixels) {
    const auto halves = typename Lanes<P>::HalfWords(pixels);
    uint64_t any = 0;
    for (size_t i = 0; i < sizeof halves / sizeof any; ++i) any |= halves[i];
    return any == 0;
}

template <class P>
PIXEL_HELPER bool AllTransparent(P pixels) {
    return AllZero(pixels);
}

template <class P>
PIXEL_HELPER bool AllOpaque(P pixels) {
    return AllZero(~pixels & 0xFF000000);
}

template <class P>
struct Tinting {
    explicit Tinting(uint32_t tint) : color(tint) {
        const auto bytes = Unpack(P{} + tint);
        fractions = {ToFraction(bytes.blueRed), ToFraction(bytes.greenAlpha)};
    }
    uint32_t color;
    Channels<typename Lanes<P>::ChannelWords> fractions;
};

// The source tinted and laid over pixels of the target, unless it leaves them as they are.
// under() gives the target's pixels.
template <class P, class Under>
PIXEL_HELPER std::optional<P> Blended(P pixels, const Tinting<P>& tint, Under under) {
    if (AllTransparent(pixels)) return std::nullopt;
    if (tint.color == kOpaqueWhite && AllOpaque(pixels)) return pixels;
    const P source = tint.color == kOpaqueWhite ? pixels : Pack(Scale(Unpack(pixels), tint.fractions));
    return Over(source, under());
}

// sample(i, count) gives the source of the count pixels from i on. Lanes past the count may hold anything.
template <class Sampler>
PIXEL_HELPER void Blend(std::span<uint32_t> target, uint32_t tint, Sampler sample) {
    const Tinting<Pixels> tinting(tint);
    for (size_t i = 0; i < target.size(); i += kLanes) {
        const size_t count = std::min(kLanes, target.size() - i);
        const auto under = [&] { return Load(&target[i], count); };
        if (const auto blended = Blended(sample(i, count), tinting, under))
            Store(*blended, &target[i], count);
    }
}

// The same for a source whose vectors can be had anywhere, at(P{}, i) giving the one from i on (a single
// pixel for a P of uint32_t), over runs of at least one vector. A run's last pixels that do not fill a vector
// are blended as the last vector's worth of the run, from the target's pixels as they were before: pixels in
// both come out the same either way, and vectors are never taken apart or put together in memory, which would
// stall each one.
template <class P, class Source>
PIXEL_HELPER void BlendWhole(std::span<uint32_t> target, const Tinting<P>& tint, Source at) {
    constexpr size_t lanes = kLanesOf<P>;
    const size_t last = target.size() - lanes;
    uint32_t* const pixels = target.data();
    const P lastUnder = LoadWhole<P>(pixels + last);
    size_t i = 0;
    for (; i + lanes <= target.size(); i += lanes) {
        const auto under = [&] { return LoadWhole<P>(pixels + i); };
        if (const auto blended = Blended(at(P{}, i), tint, under)) StoreWhole(*blended, pixels + i);
    }
    if (i == target.size()) return;
    const auto blended = Blended(at(P{}, last), tint, [&] { return lastUnder; });
    StoreWhole(blended ? *blended : lastUnder, pixels + last);
}

template <class Source>
PIXEL_HELPER void BlendAnywhere(std::span<uint32_t> target, uint32_t tint, Source at) {
    if (target.size() >= kLanesOf<WidePixels>) {
        BlendWhole(target, Tinting<WidePixels>(tint), at);
    } else if (target.size() >= kLanes) {
        BlendWhole(target, Tinting<Pixels>(tint), at);
    } else {
        Blend(target, tint, [&](size_t i, size_t count) {
            Pixels partial{};
            for (size_t lane = 0; lane < count; ++lane) partial[lane] = at(uint32_t{}, i + lane);
            return partial;
        });
    }
}

// Positions along one axis of a bitmap, in fixed point from the centre of its first pixel. They stay short of
// the last pixel, so that each has a pixel after it to mix with.
class Walk {
public:
    Walk(float first, float step, int size)
        : positions_(((first - 0.5f) + step * Floats{0, 1, 2, 3}) * kOne + 0.5f),
          stride_(step * kLanes * kOne),
          last_(Floats{} + static_cast<float>((size - 1) * kOne - 1)) {}

    Ints Next() {
        const Floats notBefore = positions_ > 0.0f ? positions_ : Floats{};
        positions_ += stride_;
        return __builtin_convertvector(notBefore < last_ ? notBefore : last_, Ints);
    }

private:
    Floats positions_;
    float stride_;
    Floats last_;
};

Words FractionOf(Ints positions) {
    return InBothWords(Pixels(positions & (kOne - 1)));
}

// Mixes the pixel at each index with the one after it. Inlined, or its vectors pass through memory.
PIXEL_HELPER Channels<Words> MixWithNext(const uint32_t* pixels, Ints indices, Words fraction) {
    const auto pair = [&](int lane) {
        uint64_t both = 0;
        std::memcpy(&both, pixels + indices[lane], sizeof both);
        return both;
    };
    const auto low = Pixels(Halves{pair(0), pair(1)});
    const auto high = Pixels(Halves{pair(2), pair(3)});
    return Mix(Unpack(__builtin_shufflevector(low, high, 0, 2, 4, 6)),
               Unpack(__builtin_shufflevector(low, high, 1, 3, 5, 7)), fraction);
}

// Hands use() the sampler of bilinear samples from a first point of the source onwards.
template <class Use>
void WithSamples(const Bitmap& source, Vec2 first, Vec2 step, Use use) {
    Walk across(first.x, step.x, source.width);
    Walk down(first.y, step.y, source.height);
    const uint32_t* pixels = source.pixels.data();
    const int width = source.width;
    if (step.y == 0.0f) {
        // Along a row of the source: the same two rows, mixed in the same proportion, for every pixel.
        const Ints y = down.Next();
        const uint32_t* above = pixels + (y[0] >> kFractionBits) * width;
        const uint32_t* below = above + width;
        const Words fractionDown = FractionOf(y);
        use([&](size_t, size_t) {
            const Ints x = across.Next();
            const Ints indices = x >> kFractionBits;
            return Pack(Mix(MixWithNext(above, indices, FractionOf(x)),
                            MixWithNext(below, indices, FractionOf(x)), fractionDown));
        });
        return;
    }
    use([&](size_t, size_t) {
        const Ints x = across.Next();
        const Ints y = down.Next();
        const Ints indices = (y >> kFractionBits) * width + (x >> kFractionBits);
        return Pack(Mix(MixWithNext(pixels, indices, FractionOf(x)),
                        MixWithNext(pixels + width, indices, FractionOf(x)), FractionOf(y)));
    });
}

}  // namespace

// Pixel for pixel, one processor's blend is another's, so the widest that the processor has is picked.
#if defined(__x86_64__)
#define WIDE_BLEND __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_BLEND
#endif

WIDE_BLEND void Fill(std::span<uint32_t> target, uint32_t color) {
    if (target.size() < kLanesOf<WidePixels>) {
        std::ranges::fill(target, color);
        return;
    }
    const WidePixels colors = WidePixels{} + color;
    for (size_t i = 0; i + kLanesOf<WidePixels> <= target.size(); i += kLanesOf<WidePixels>)
        StoreWhole(colors, &target[i]);
    StoreWhole(colors, &target[target.size() - kLanesOf<WidePixels>]);
}

WIDE_BLEND void BlendColor(std::span<uint32_t> target, uint32_t color) {
    BlendAnywhere(target, kOpaqueWhite, [color](auto lanes, size_t) { return decltype(lanes){} + color; });
}

WIDE_BLEND void BlendPixels(std::span<uint32_t> target, const uint32_t* source, uint32_t tint) {
    BlendAnywhere(target, tint,
                  [source](auto lanes, size_t i) { return LoadWhole<decltype(lanes)>(source + i); });
}

void BlendSamples(std::span<uint32_t> target, const Bitmap& source, Vec2 first, Vec2 step, uint32_t tint) {
    WithSamples(source, first, step, [&](auto sample) { Blend(target, tint, sample); });
}

void CopySamples(std::span<uint32_t> target, const Bitmap& source, Vec2 first, Vec2 step) {
    WithSamples(source, first, step, [&](auto sample) {
        for (size_t i = 0; i < target.size(); i += kLanes) {
            const size_t count = std::min(kLanes, target.size() - i);
            Store(sample(i, count), &target[i], count);
        }
    });
}

}  // namespace engine
