#pragma once
// A zip file opened for reading: bundle files and packaged data. Its directory is read once, as it
// opens; entries are then read with positioned reads, so threads share one archive without taking turns.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/ReadableFile.h"
#include "engine/io/ZipDirectory.h"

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
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& Path() const { return file_ ? file_->Path() : label_; }
    // In archive order, folder entries included.
    const std::vector<std::string>& EntryNames() const { return names_; }
    // What an unpacker needs to judge an entry before it touches the disk.
    struct EntryInfo {
        uint64_t index = 0;
        std::string name;   // NUL bytes show as spaces
        uint64_t size = 0;  // as declared
        bool link = false;  // stored as a symbolic link
        bool nulInName = false;
    };
    // In archive order.
    Result<std::vector<EntryInfo>> Entries() const;
    // A name with a NUL byte in it names no entry.
    bool Contains(std::string_view name) const;
    // The archive's own text of the name, which lives as long as the archive; null when no entry has it.
    const std::string* StoredName(std::string_view name) const;

    // The whole entry, for callers that need it in one piece. An entry that declares more than the entry
    // limit is refused before anything is inflated; a damaged entry (bad checksum, short or overlong
    // data, data that runs into another entry) is an error.
    Result<std::vector<uint8_t>> Read(std::string_view name) const;
    // The entry a chunk at a time, with no limit on its size, for callers that can copy or digest it as
    // it comes. Damage is an error as for Read, and data beyond the declared size never reaches the sink.
    Status ReadChunks(std::string_view name, const ChunkSink& sink) const;
    // The same by position, for archives that hold one name twice.
    Status ReadChunks(const EntryInfo& entry, const ChunkSink& sink) const;

    // The most one whole read may take. Capped because an entry's declared size is the archive's word
    // alone: a few kilobytes of zip can declare, and inflate to, gigabytes.
    static constexpr uint64_t kDefaultEntryLimit = ReadableFile::kReadLimit;
    void SetEntryLimit(uint64_t bytes) { entryLimit_ = bytes; }

private:
    ZipArchive(std::string label, std::optional<ReadableFile> file, std::vector<uint8_t> bytes);
    void Index(ZipDirectory directory);
    static Result<std::unique_ptr<ZipArchive>> Make(std::string label, std::optional<ReadableFile> file,
                                                    std::vector<uint8_t> bytes);
    // Checks the declared size of an entry before anything is inflated.
    using SizeCheck = std::function<Status(uint64_t declared)>;

    // The first entry of that name; null when there is none.
    const ZipDirectoryEntry* Find(std::string_view name) const;
    const std::string& NameOf(const ZipDirectoryEntry& entry) const {
        return names_[static_cast<size_t>(&entry - entries_.data())];
    }
    bool ReadAt(uint64_t offset, size_t length, uint8_t* into) const;
    Status Stream(const ZipDirectoryEntry* entry, std::string_view name, const SizeCheck& check,
                  const ChunkSink& sink) const;
    // The packed bytes of the entry, a chunk at a time.
    Status ReadPacked(const ZipDirectoryEntry& entry, const ChunkSink& sink) const;
    Status Inflate(const ZipDirectoryEntry& entry, const ChunkSink& sink) const;
    Error Fail(std::string_view name, const std::string& reason) const;

    std::string label_;  // names an archive in memory; a file names itself
    std::optional<ReadableFile> file_;
    std::vector<uint8_t> bytes_;  // the archive itself when it lives in memory
    std::vector<ZipDirectoryEntry> entries_;
    std::vector<std::string> names_;  // of the entries, in the same order
    // Entry positions by name, archive order among equal names; empty for an archive small enough to
    // look through in order, as most bundles are.
    std::vector<uint32_t> byName_;
    std::atomic<uint64_t> entryLimit_{kDefaultEntryLimit};
};

}  // namespace Engine
