#include "engine/render/screenshot.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/frame.h"
#include "engine/render/paint_ahead.h"
#include "engine/render/software_renderer.h"

namespace engine {

namespace {

// A screenshot is for looking at, not for keeping: the fastest level makes it in a fraction of the time of
// the usual one, at a sixth more bytes. Rows go unfiltered for the same reason.
constexpr int kCompressionLevel = Z_BEST_SPEED;
constexpr size_t kMostStrips = 8;
// Deflate with a window of 32 KiB, at the fastest level.
constexpr char kZlibHeader[] = "\x78\x01";
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kBitsPerChannel = 8;
constexpr int kTrueColour = 2;

void AppendBigEndian(std::string& bytes, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(value >> shift & 0xFF));
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
    AppendBigEndian(png, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - start))));
}

// Each row behind a byte that names no filter, each pixel as red, green and blue.
std::string Rows(const Bitmap& frame) {
    const size_t rowSize = 1 + 3 * static_cast<size_t>(frame.width);
    std::string rows(rowSize * static_cast<size_t>(frame.height), '\0');
    char* out = rows.data();
    for (int y = 0; y < frame.height; ++y) {
        *out++ = 0;
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t pixel = frame.at(x, y);
            for (const int shift : {16, 8, 0}) *out++ = static_cast<char>(pixel >> shift & 0xFF);
        }
    }
    return rows;
}

// Raw deflate of one strip of rows. All strips but the last end on a byte, in a block that is not the last,
// so that their streams, one after another, make one stream.
bool Deflate(std::string_view rows, bool last, std::string& deflated) {
    z_stream stream{};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    deflated.resize(deflateBound(&stream, static_cast<uLong>(rows.size())) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data()));
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return result == (last ? Z_STREAM_END : Z_OK) && stream.avail_in == 0;
}

// A zlib stream of the rows, its strips deflated side by side.
std::optional<std::string> Compressed(const std::string& rows, size_t rowSize) {
    const size_t rowCount = rows.size() / rowSize;
    const size_t stripCount = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostStrips);
    const size_t rowsPerStrip = (rowCount + stripCount - 1) / stripCount;
    std::vector<std::string> strips(stripCount);
    std::vector<char> deflated(stripCount, 0);
    {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < stripCount; ++i) {
            const size_t first = std::min(i * rowsPerStrip, rowCount) * rowSize;
            const size_t end = std::min((i + 1) * rowsPerStrip, rowCount) * rowSize;
            threads.emplace_back([&, i, first, end] {
                deflated[i] = Deflate(std::string_view(rows).substr(first, end - first), i + 1 == stripCount,
                                      strips[i]);
            });
        }
    }
    if (std::ranges::count(deflated, 0) > 0) return std::nullopt;
    std::string stream = kZlibHeader;
    for (const std::string& strip : strips) stream += strip;
    const auto* bytes = reinterpret_cast<const Bytef*>(rows.data());
    AppendBigEndian(stream, static_cast<uint32_t>(
                                adler32(adler32(0, nullptr, 0), bytes, static_cast<uInt>(rows.size()))));
    return stream;
}

// The file's bytes, or nothing when zlib fails.
std::optional<std::string> Encoded(const Bitmap& frame) {
    const std::string rows = Rows(frame);
    const std::optional<std::string> deflated = Compressed(rows, rows.size() / frame.height);
    if (!deflated) return std::nullopt;

    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(frame.width));
    AppendBigEndian(header, static_cast<uint32_t>(frame.height));
    header += {kBitsPerChannel, kTrueColour, 0, 0, 0};  // deflated, the standard filters, not interlaced
    std::string png(kSignature, sizeof kSignature - 1);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", *deflated);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace

Bitmap RenderFrame() {
    DrawList list;
    BuildFrame(list);
    PaintTexturesOf(list);
    Bitmap frame;
    Rasterize(list, frame);
    return frame;
}

bool SavePng(const Bitmap& frame, const std::string& path) {
    std::string reason = "the frame is empty";
    if (!frame.pixels.empty()) {
        reason = "it could not be compressed";
        if (const std::optional<std::string> png = Encoded(frame)) {
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            if (file.write(png->data(), static_cast<std::streamsize>(png->size())) && file.flush())
                return true;
            reason = std::strerror(errno);
        }
    }
    Log::Error("Screenshot could not be written to " + path + ": " + reason);
    return false;
}

}  // namespace engine
