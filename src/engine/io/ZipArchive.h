#pragma once
// A zip file opened for reading: bundle files and packaged data. Safe to share between threads; reads
// take turns on the one archive handle.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/ReadableFile.h"

struct zip;

namespace Engine {

class ZipArchive {
public:
    // Takes one chunk of an entry; an error stops the read and comes back from it.
    using ChunkSink = std::function<Status(std::span<const uint8_t>)>;

    static Result<std::unique_ptr<ZipArchive>> Open(const std::filesystem::path& path);
    // A file already opened and checked by the caller (a bundle inside the package).
    static Result<std::unique_ptr<ZipArchive>> Open(ReadableFile file);
    // An archive held in memory (bytes received from a package request); `label` names it in errors.
    static Result<std::unique_ptr<ZipArchive>> OpenMemory(std::vector<uint8_t> bytes, std::string label);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& Path() const { return path_; }
    // In archive order, folder entries included.
    std::vector<std::string> EntryNames() const;
    // What an unpacker needs to judge an entry before it touches the disk.
    struct EntryInfo {
        uint64_t index = 0;
        std::string name;
        uint64_t size = 0;  // as declared
        bool link = false;  // stored as a symbolic link
        // The stored name holds a NUL byte. The library shows such bytes as spaces, so the archive's own
        // directory is read to tell.
        bool nulInName = false;
    };
    // In archive order; entries whose details cannot be read are left out. An error when the archive's
    // directory cannot be read again to check the stored names.
    Result<std::vector<EntryInfo>> Entries() const;
    bool Contains(std::string_view name) const;

    // The whole entry, for callers that need it in one piece. An entry that declares more than the entry
    // limit is refused before anything is inflated; a damaged entry (bad checksum, short or overlong
    // data) is an error.
    Result<std::vector<uint8_t>> Read(std::string_view name) const;
    // The entry a chunk at a time, with no limit on its size, for callers that can copy or digest it as
    // it comes. Damage is an error as for Read, and data beyond the declared size never reaches the sink.
    // Other reads of the archive wait until this one ends, so the sink must not read the archive.
    Status ReadChunks(std::string_view name, const ChunkSink& sink) const;
    // The same by position, for archives that hold one name twice.
    Status ReadChunks(const EntryInfo& entry, const ChunkSink& sink) const;

    // The most one whole read may take. Capped because an entry's declared size is the archive's word
    // alone: a few kilobytes of zip can declare, and inflate to, gigabytes.
    static constexpr uint64_t kDefaultEntryLimit = ReadableFile::kReadLimit;
    void SetEntryLimit(uint64_t bytes) { entryLimit_ = bytes; }

private:
    ZipArchive(std::string path, zip* archive, std::vector<uint8_t> bytes = {})
        : path_(std::move(path)), bytes_(std::move(bytes)), archive_(archive) {}
    // Checks the declared size of an entry before anything is inflated.
    using SizeCheck = std::function<Status(uint64_t declared)>;

    int64_t Locate(std::string_view name) const;  // caller holds mutex_
    Status Stream(std::string_view name, const SizeCheck& check, const ChunkSink& sink) const;
    Status StreamIndex(int64_t index, std::string_view name, const SizeCheck& check, const ChunkSink& sink) const;
    Error Fail(std::string_view name, const std::string& reason) const;

    std::string path_;
    std::vector<uint8_t> bytes_;  // the archive itself when it lives in memory
    mutable std::mutex mutex_;
    zip* archive_;
    std::atomic<uint64_t> entryLimit_{kDefaultEntryLimit};
};

}  // namespace Engine
