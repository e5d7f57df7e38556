#include "engine/render/screenshot.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"

namespace engine {

namespace {

// A screenshot is for looking at, not for keeping: the fastest level makes it in a fraction of the time of
// the usual one, at a sixth more bytes. Rows go unfiltered for the same reason.
constexpr int kCompressionLevel = Z_BEST_SPEED;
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

// The file's bytes, or empty with the reason when zlib fails.
std::string Encoded(const Bitmap& frame, std::string& reason) {
    const std::string rows = Rows(frame);
    std::string deflated(compressBound(static_cast<uLong>(rows.size())), '\0');
    auto size = static_cast<uLongf>(deflated.size());
    const int result = compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                                 reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                                 kCompressionLevel);
    if (result != Z_OK) {
        reason = zError(result);
        return {};
    }
    deflated.resize(size);

    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(frame.width));
    AppendBigEndian(header, static_cast<uint32_t>(frame.height));
    header += {kBitsPerChannel, kTrueColour, 0, 0, 0};  // deflated, the standard filters, not interlaced
    std::string png(kSignature, sizeof kSignature - 1);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", deflated);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace

Bitmap RenderFrame() {
    DrawList list;
    BuildFrame(list);
    Bitmap frame;
    Rasterize(list, frame);
    return frame;
}

bool SavePng(const Bitmap& frame, const std::string& path) {
    std::string reason = "the frame is empty";
    const std::string png = frame.pixels.empty() ? std::string() : Encoded(frame, reason);
    if (!png.empty()) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (file.write(png.data(), static_cast<std::streamsize>(png.size())) && file.flush()) return true;
        reason = std::strerror(errno);
    }
    Log::Error("Screenshot could not be written to " + path + ": " + reason);
    return false;
}

}  // namespace engine
