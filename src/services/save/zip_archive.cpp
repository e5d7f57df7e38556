/*
 * Builds zip archives in memory and reads them back through libzip, with engine::Files doing the
 * disk access at both ends. On the writing side Add queues contents, and Close lets the library
 * compress them into a memory buffer and then copies that buffer to the destination. On the
 * reading side the constructor loads the file and walks the central directory itself before libzip
 * gets the bytes. The entry list from that walk then bounds what Read accepts. Both Archive
 * structs hold the library handles, so a constructor that throws midway still releases them.
 */
#include "services/save/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/store/file_system.h"

namespace emberlore {
namespace {

// The libzip calls of the archive, from the library opened when a save is first exported or imported.
// clang-format off
#define EMBERLORE_ZIP_CALLS(X, p) \
    X(p, close) X(p, discard) X(p, error_fini) X(p, error_init) X(p, error_strerror) X(p, fclose) \
    X(p, file_add) X(p, file_strerror) X(p, fopen_index) X(p, fread) X(p, get_num_entries) \
    X(p, open_from_source) X(p, source_buffer) X(p, source_buffer_create) X(p, source_close) \
    X(p, source_error) X(p, source_free) X(p, source_keep) X(p, source_open) X(p, source_read) \
    X(p, source_stat) X(p, stat_init) X(p, strerror)
// clang-format on

EMBERLORE_LIBRARY_CALLS(ZipCalls, EMBERLORE_ZIP_CALLS, zip_);
EMBERLORE_LIBRARY_LOADER(ZipCalls, Zip, EMBERLORE_ZIP_CALLS, zip_, "libzip.so.4", "run scripts/install-deps")

constexpr size_t kChunk = 64 * 1024;

// Signatures as U32 returns them: the bytes 50 4B 03 04 at the start of a local header read as
// 0x04034b50.
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kZip64Locator = 0x07064b50;
// These sizes cover the fixed part of a record only; names, extra fields and comments follow it
// and are added from the record's own length fields.
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;
constexpr uint16_t kZip64Extra = 0x0001;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kEncrypted = 0x0001;
constexpr uint16_t kStrongEncryption = 0x0040;
constexpr uint8_t kUnixHost = 3;
constexpr uint32_t kFileTypeMask = 0170000;
constexpr uint32_t kRegularFile = 0100000;
constexpr uint32_t kDosFolder = 0x10;

// Little-endian fields of a byte range that has been checked to hold them.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    size_t size() const { return bytes_.size(); }
    // Subtracting only after the first test keeps this from wrapping: for 100 bytes, at 90 and
    // count 20 compares 20 with 10 and fails, however large count is.
    bool Holds(uint64_t at, uint64_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    // No bounds check here, so callers establish the range first. The bytes 50 4B give 0x4B50.
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(Byte(at) | Byte(at + 1) << 8); }
    uint32_t U32(size_t at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
    std::string_view Slice(size_t at, size_t count) const { return bytes_.substr(at, count); }

private:
    // Going through unsigned char keeps bytes of 0x80 and above from turning into negative values
    // that would spoil the combined number.
    uint32_t Byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    std::string_view bytes_;
};

// Walks the extra fields, each a two-byte id, a two-byte length and that many bytes of data; a
// field of length 5 moves the position by 9. The caller has already checked that the whole range
// lies inside the directory. A length running past the end just stops the walk.
bool HasZip64Field(const Bytes& bytes, size_t at, size_t length) {
    for (size_t end = at + length; at + 4 <= end;) {
        if (bytes.U16(at) == kZip64Extra) return true;
        at += 4 + bytes.U16(at + 2);
    }
    return false;
}

// The high byte of madeBy names the host system, and only for Unix do the upper 16 attribute bits
// hold a file mode. Mode 0100644 gives type 0100000 and passes; a symlink's 0120777 gives 0120000
// and does not. A type of 0 means no type was recorded and counts as a regular file.
bool IsRegularFile(uint16_t madeBy, uint32_t attributes) {
    if (attributes & kDosFolder) return false;
    if (madeBy >> 8 != kUnixHost) return true;
    const uint32_t type = (attributes >> 16) & kFileTypeMask;
    return type == 0 || type == kRegularFile;
}

// The half-open byte range an entry takes up, from its local header to the end of its compressed
// data.
struct Span {
    uint64_t begin;
    uint64_t end;
};

// The end record: searched from the end, where its comment must end the file.
size_t FindEnd(const Bytes& bytes) {
    if (bytes.size() < kEndSize) throw ZipError("no end of central directory");
    // The comment length is a 16-bit field, so the record can start at most 65535 bytes before the
    // last possible place. The min stops the subtraction at 0 for smaller files.
    const size_t lowest = bytes.size() - kEndSize - std::min<size_t>(bytes.size() - kEndSize, 0xFFFF);
    // The test sees the value before the decrement, so the body also runs for lowest itself and
    // the loop ends without wrapping at 0. A 22-byte file starts at 1 and checks position 0 only.
    for (size_t at = bytes.size() - kEndSize + 1; at-- > lowest;) {
        if (bytes.U32(at) == kEndOfDirectory && at + kEndSize + bytes.U16(at + 20) == bytes.size()) return at;
    }
    throw ZipError("no end of central directory");
}

std::vector<ZipReader::Entry> ReadCentralDirectory(const Bytes& bytes) {
    const size_t end = FindEnd(bytes);
    const uint16_t count = bytes.U16(end + 10);
    // The entry count on this disk must equal the total count, as it does in an archive kept in a
    // single file.
    if (bytes.U16(end + 4) != 0 || bytes.U16(end + 6) != 0 || bytes.U16(end + 8) != count)
        throw ZipError("several disks");
    const uint32_t directorySize = bytes.U32(end + 12);
    const uint32_t directoryOffset = bytes.U32(end + 16);
    // A field filled with ones says that the real value is in a Zip64 record. The locator is 20
    // bytes long and sits directly before the end record; the end >= 20 test keeps the subtraction
    // from wrapping.
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF ||
        (end >= 20 && bytes.U32(end - 20) == kZip64Locator))
        throw ZipError("Zip64");
    // Widened to 64 bits first, because the sum of two 32-bit fields can overflow.
    if (uint64_t{directoryOffset} + directorySize > end) throw ZipError("central directory outside the file");

    std::vector<ZipReader::Entry> entries;
    std::vector<Span> spans;
    const uint64_t directoryEnd = uint64_t{directoryOffset} + directorySize;
    size_t at = directoryOffset;
    for (uint16_t i = 0; i < count; ++i) {
        if (at + kCentralSize > directoryEnd || bytes.U32(at) != kCentralHeader)
            throw ZipError("damaged central directory");
        const uint16_t madeBy = bytes.U16(at + 4);
        const uint16_t flags = bytes.U16(at + 8);
        const uint16_t method = bytes.U16(at + 10);
        const uint32_t compressedSize = bytes.U32(at + 20);
        const uint32_t size = bytes.U32(at + 24);
        const uint16_t nameLength = bytes.U16(at + 28);
        const uint16_t extraLength = bytes.U16(at + 30);
        const uint16_t commentLength = bytes.U16(at + 32);
        const uint16_t disk = bytes.U16(at + 34);
        const uint32_t attributes = bytes.U32(at + 38);
        const uint32_t localOffset = bytes.U32(at + 42);
        // Checked against directoryEnd before the name or extra field is read. With an 8-byte name
        // and nothing else, next is at + 54.
        const size_t next = at + kCentralSize + nameLength + extraLength + commentLength;
        if (next > directoryEnd) throw ZipError("damaged central directory");
        if (flags & (kEncrypted | kStrongEncryption)) throw ZipError("encrypted entry");
        if (method != kStored && method != kDeflated) throw ZipError("compression method " + std::to_string(method));
        if (disk != 0) throw ZipError("several disks");
        if (compressedSize == 0xFFFFFFFF || size == 0xFFFFFFFF || localOffset == 0xFFFFFFFF ||
            HasZip64Field(bytes, at + kCentralSize + nameLength, extraLength))
            throw ZipError("Zip64");
        const std::string_view name = bytes.Slice(at + kCentralSize, nameLength);

        // Entries have to lie wholly before the central directory, so the limit is directoryOffset
        // and not the file size.
        if (!bytes.Holds(localOffset, kLocalSize) || localOffset + kLocalSize > directoryOffset ||
            bytes.U32(localOffset) != kLocalHeader)
            throw ZipError("entry outside the file");
        const uint16_t localNameLength = bytes.U16(localOffset + 26);
        // The local header has its own extra length, which may differ from the central one, so the
        // data position comes from the local fields. Offset 0, an 8-byte name, no extra field and
        // 100 compressed bytes give data from 38 to 138.
        const uint64_t dataBegin =
            uint64_t{localOffset} + kLocalSize + localNameLength + bytes.U16(localOffset + 28);
        const uint64_t dataEnd = dataBegin + compressedSize;
        if (dataEnd > directoryOffset) throw ZipError("entry outside the file");
        // Both copies of the name must agree, so that the name a caller judges in entries() is
        // also the one in front of the data.
        if (bytes.Slice(localOffset + kLocalSize, localNameLength) != name)
            throw ZipError("local header unlike the central directory");
        spans.push_back({localOffset, dataEnd});
        entries.push_back({std::string(name), size, IsRegularFile(madeBy, attributes)});
        at = next;
    }
    // The counted records must fill the declared directory size exactly; leftover bytes are
    // refused too.
    if (at != directoryEnd) throw ZipError("damaged central directory");

    // Once sorted by start, comparing neighbours is enough. Spans 0–138 and 138–200 pass, while
    // one starting at 100 after 0–138 throws. Gaps are allowed.
    std::ranges::sort(spans, {}, &Span::begin);
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].begin < spans[i - 1].end) throw ZipError("overlapping entries");
    }
    return entries;
}

// Copies the text before error_fini, which releases what the error holds. The error must not be
// used afterwards.
std::string ErrorText(zip_error_t& error) {
    std::string text = Zip().error_strerror(&error);
    Zip().error_fini(&error);
    return text;
}

}  // namespace

ZipError::ZipError(std::string_view reason)
    : std::runtime_error("Damaged or unsupported archive: " + std::string(reason)) {}

// --- writing ----------------------------------------------------------------------------------------------

struct ZipWriter::Archive {
    zip_source_t* buffer = nullptr;
    zip_t* zip = nullptr;

    // The archive goes first, as it still uses the buffer; discard drops it without writing. After
    // a successful Close only the buffer is left to free.
    ~Archive() {
        if (zip) Zip().discard(zip);
        if (buffer) Zip().source_free(buffer);
    }
};

ZipWriter::ZipWriter(std::string destination)
    : destination_(std::move(destination)), archive_(std::make_unique<Archive>()) {
    zip_error_t error;
    Zip().error_init(&error);
    archive_->buffer = Zip().source_buffer_create(nullptr, 0, 0, &error);
    if (!archive_->buffer) throw ZipError(ErrorText(error));
    archive_->zip = Zip().open_from_source(archive_->buffer, ZIP_TRUNCATE, &error);
    if (!archive_->zip) throw ZipError(ErrorText(error));
    // The archive owns the buffer now; this hold keeps it past the close, which writes the archive into it.
    Zip().source_keep(archive_->buffer);
    Zip().error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(std::string_view name, std::string content) {
    if (!archive_->zip) throw ZipError("the archive is closed");
    // A deque never moves its elements when it grows at the end, so the pointer handed to the
    // library stays valid until Close. In a vector, short strings would move along with their
    // characters.
    const std::string& kept = contents_.emplace_back(std::move(content));
    zip_source_t* source = Zip().source_buffer(archive_->zip, kept.data(), kept.size(), 0);
    // On success the archive takes over the source; on failure it is still ours and must be freed.
    // Without an overwrite flag, a name already in the archive makes file_add fail.
    if (!source || Zip().file_add(archive_->zip, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        if (source) Zip().source_free(source);
        throw ZipError(Zip().strerror(archive_->zip));
    }
}

void ZipWriter::Close() {
    if (!archive_->zip) throw ZipError("the archive is closed");
    if (Zip().close(archive_->zip) < 0) throw ZipError(Zip().strerror(archive_->zip));
    // Only a successful close frees the handle. After a failed one it stays set, so that the
    // destructor discards it.
    archive_->zip = nullptr;
    contents_.clear();

    std::string bytes;
    zip_stat_t stat;
    Zip().stat_init(&stat);
    if (Zip().source_stat(archive_->buffer, &stat) < 0 || Zip().source_open(archive_->buffer) < 0)
        throw ZipError(Zip().error_strerror(Zip().source_error(archive_->buffer)));
    bytes.resize(stat.size);
    const zip_int64_t read = Zip().source_read(archive_->buffer, bytes.data(), bytes.size());
    Zip().source_close(archive_->buffer);
    // A short read counts as a failure, so a cut-off archive never reaches the destination.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        throw ZipError(Zip().error_strerror(Zip().source_error(archive_->buffer)));

    try {
        engine::Files::Get().WriteAll(destination_, bytes);
    } catch (...) {
        try {
            engine::Files::Get().Delete(destination_);
        } catch (const std::exception& error) {
            engine::Log::Warning("Could not remove the unfinished archive " + destination_ + ": " + error.what());
        }
        // Rethrows the write error; a failure to delete was only logged above and does not replace
        // it.
        throw;
    }
}

// --- reading ----------------------------------------------------------------------------------------------

struct ZipReader::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) Zip().discard(zip);
    }
};

ZipReader::ZipReader(const std::string& path)
    : bytes_(engine::Files::Get().ReadAll(path)), archive_(std::make_unique<Archive>()) {
    entries_ = ReadCentralDirectory(Bytes(bytes_));

    zip_error_t error;
    Zip().error_init(&error);
    // The library reads straight from bytes_ and does not own it. bytes_ is declared before
    // archive_, so it is destroyed after it.
    zip_source_t* source = Zip().source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (!source) throw ZipError(ErrorText(error));
    archive_->zip = Zip().open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_->zip) {
        Zip().source_free(source);
        throw ZipError(ErrorText(error));
    }
    Zip().error_fini(&error);
    // Read passes the same index to entries_ and to the library, so both must count the same
    // entries.
    if (Zip().get_num_entries(archive_->zip, 0) != static_cast<zip_int64_t>(entries_.size()))
        throw ZipError("entry count unlike the central directory");
}

ZipReader::~ZipReader() = default;

// An index out of range throws std::out_of_range, and a library failure throws ZipError. None is
// kept for content larger than declared.
std::optional<std::string> ZipReader::Read(size_t index) const {
    const uint64_t declared = entries_.at(index).size;
    zip_file_t* file = Zip().fopen_index(archive_->zip, index, 0);
    if (!file) throw ZipError(Zip().strerror(archive_->zip));
    std::string content;
    std::array<char, kChunk> chunk;
    for (;;) {
        const zip_int64_t read = Zip().fread(file, chunk.data(), chunk.size());
        if (read < 0) {
            // Copied before fclose, which frees the file together with its error text.
            const std::string problem = Zip().file_strerror(file);
            Zip().fclose(file);
            throw ZipError(problem);
        }
        if (read == 0) break;
        // content never exceeds declared, so the subtraction cannot wrap. With 100000 declared,
        // the first 65536 bytes leave room for 34464 more. The loop reads on even at the exact
        // size, so that surplus data shows.
        if (static_cast<uint64_t>(read) > declared - content.size()) {
            Zip().fclose(file);
            return std::nullopt;
        }
        content.append(chunk.data(), static_cast<size_t>(read));
    }
    Zip().fclose(file);
    return content;
}

}  // namespace emberlore
