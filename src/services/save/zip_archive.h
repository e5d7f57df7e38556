#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace emberlore {

// A zip file that is damaged, or uses what we do not read: "Damaged or unsupported archive: " + the reason.
class ZipError : public std::runtime_error {
public:
    explicit ZipError(std::string_view reason);
};

// Collects the entries in memory and writes the whole archive through engine::Files at Close, so that a
// destination is either a complete archive or gone.
class ZipWriter {
public:
    explicit ZipWriter(std::string destination);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Deflated, as the default method of the zip library does.
    void Add(std::string_view name, std::string content);
    // Throws ZipError or IoError; whatever of the destination was written is then removed.
    void Close();

private:
    struct Archive;

    std::string destination_;
    std::unique_ptr<Archive> archive_;
    std::deque<std::string> contents_;  // the library reads them only at Close
};

// An archive read whole into memory. Before the zip library sees it, our own pass over the central directory
// refuses what could fool a reader that trusts it: several disks, Zip64, encryption, methods other than
// stored and deflate, entries outside the file or over one another. Throws ZipError.
class ZipReader {
public:
    struct Entry {
        std::string name;  // as stored, so that an embedded NUL stays visible
        uint64_t size = 0;  // declared, uncompressed
        // Neither a symlink, a folder nor a device by its attributes.
        bool regularFile = true;
    };

    explicit ZipReader(const std::string& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // The inflated content, read 64 KiB at a time; none as soon as it grows past the declared size.
    std::optional<std::string> Read(size_t index) const;

private:
    struct Archive;

    std::string bytes_;
    std::vector<Entry> entries_;
    std::unique_ptr<Archive> archive_;
};

}  // namespace emberlore
