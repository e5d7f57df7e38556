#include "engine/render/pixel_spans.h"

#include <cstring>

namespace engine {

namespace {

// Four pixels at a time, in the compiler's portable vector types.
constexpr size_t kLanes = 4;
using Pixels = uint32_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;

// Every channel in a word of its own, where a product with a fraction has room.
struct Channels {
    Words blueRed;
    Words greenAlpha;
};

Channels Unpack(Pixels pixels) {
    return {Words(pixels) & 0xFF, Words(pixels) >> 8};
}

Pixels Pack(Channels channels) {
    return Pixels(channels.blueRed | channels.greenAlpha << 8);
}

Words InBothWords(Pixels values) {
    return Words(values | values << 16);
}

// From 0..255 to 0..kOne.
Words ToFraction(Words bytes) {
    return bytes + (bytes >> 7);
}

Channels Scale(Channels channels, Channels fractions) {
    return {(channels.blueRed * fractions.blueRed + kOne / 2) >> kFractionBits,
            (channels.greenAlpha * fractions.greenAlpha + kOne / 2) >> kFractionBits};
}

Channels Mix(Channels from, Channels to, Words fraction) {
    const auto mix = [fraction](Words a, Words b) {
        return ((a << kFractionBits) + (b - a) * fraction + kOne / 2) >> kFractionBits;
    };
    return {mix(from.blueRed, to.blueRed), mix(from.greenAlpha, to.greenAlpha)};
}

// Takes the source as packed pixels: untinted ones, the most, then need no unpacking at all.
Pixels Over(Pixels source, Pixels target) {
    const Words rest = kOne - ToFraction(InBothWords(source >> 24));
    return source + Pack(Scale(Unpack(target), {rest, rest}));
}

Pixels Load(const uint32_t* from, size_t count) {
    Pixels pixels{};
    if (count == kLanes) {
        std::memcpy(&pixels, from, sizeof pixels);
    } else {
        pixels = Pixels{from[0], count > 1 ? from[1] : 0, count > 2 ? from[2] : 0, 0};
    }
    return pixels;
}

void Store(Pixels pixels, uint32_t* to, size_t count) {
    if (count == kLanes) {
        std::memcpy(to, &pixels, sizeof pixels);
        return;
    }
    to[0] = pixels[0];
    if (count > 1) to[1] = pixels[1];
    if (count > 2) to[2] = pixels[2];
}

// Neither blending nor tinting changes a target pixel under a transparent one, and an opaque pixel with no
// tint covers it as it is: both give exactly what the full blend would.
// Tested in two halves: taking the vector apart lane by lane costs more than the blend it may save.
bool AllZero(Pixels pixels) {
    const auto halves = Halves(pixels);
    return (halves[0] | halves[1]) == 0;
}

bool AllTransparent(Pixels pixels) {
    return AllZero(pixels);
}

bool AllOpaque(Pixels pixels) {
    return AllZero(~pixels & 0xFF000000);
}

// sample(i, count) gives the source of the count pixels from i on. Lanes past the count may hold anything.
template <class Sampler>
void Blend(std::span<uint32_t> target, uint32_t tint, Sampler sample) {
    const Channels tintBytes = Unpack(Pixels{} + tint);
    const Channels tintFractions{ToFraction(tintBytes.blueRed), ToFraction(tintBytes.greenAlpha)};
    for (size_t i = 0; i < target.size(); i += kLanes) {
        const size_t count = std::min(kLanes, target.size() - i);
        const Pixels pixels = sample(i, count);
        if (AllTransparent(pixels)) continue;
        if (tint == kOpaqueWhite && AllOpaque(pixels)) {
            Store(pixels, &target[i], count);
            continue;
        }
        const Pixels source = tint == kOpaqueWhite ? pixels : Pack(Scale(Unpack(pixels), tintFractions));
        Store(Over(source, Load(&target[i], count)), &target[i], count);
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
[[gnu::always_inline]] inline Channels MixWithNext(const uint32_t* pixels, Ints indices, Words fraction) {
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

void Fill(std::span<uint32_t> target, uint32_t color) {
    for (size_t i = 0; i < target.size(); i += kLanes)
        Store(Pixels{} + color, &target[i], std::min(kLanes, target.size() - i));
}

void BlendColor(std::span<uint32_t> target, uint32_t color) {
    Blend(target, kOpaqueWhite, [color](size_t, size_t) { return Pixels{} + color; });
}

void BlendPixels(std::span<uint32_t> target, const uint32_t* source, uint32_t tint) {
    Blend(target, tint, [source](size_t i, size_t count) { return Load(source + i, count); });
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
