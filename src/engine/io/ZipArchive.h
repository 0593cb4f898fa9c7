#pragma once
// A zip file opened for reading: bundle files and packaged data. Safe to share between threads; reads
// take turns on the one archive handle.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

struct zip;

namespace Engine {

class ZipArchive {
public:
    static Result<std::unique_ptr<ZipArchive>> Open(const std::filesystem::path& path);
    // An archive held in memory (bytes received from a package request); `label` names it in errors.
    static Result<std::unique_ptr<ZipArchive>> OpenMemory(std::vector<uint8_t> bytes, std::string label);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& Path() const { return path_; }
    // In archive order, folder entries included.
    std::vector<std::string> EntryNames() const;
    bool Contains(std::string_view name) const;
    // Never more than the entry declares; a damaged entry (bad checksum, short or overlong data) is an
    // error.
    Result<std::vector<uint8_t>> Read(std::string_view name) const;

private:
    ZipArchive(std::string path, zip* archive, std::vector<uint8_t> bytes = {})
        : path_(std::move(path)), bytes_(std::move(bytes)), archive_(archive) {}
    int64_t Locate(std::string_view name) const;  // caller holds mutex_
    Error Fail(std::string_view name, const std::string& reason) const;

    std::string path_;
    std::vector<uint8_t> bytes_;  // the archive itself when it lives in memory
    mutable std::mutex mutex_;
    zip* archive_;
};

}  // namespace Engine
