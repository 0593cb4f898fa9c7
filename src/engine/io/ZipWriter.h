#pragma once
// Builds a zip file: bundle files of the content tool, fixtures of tests. The same entries always make
// the same bytes, since no entry carries the time it was written. Nothing is written until Close
// succeeds; a writer destroyed without Close leaves any earlier file at the path untouched.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

struct zip;

namespace Engine {

class ZipWriter {
public:
    enum class Compression : uint8_t { Stored, Deflated };

    static Result<std::unique_ptr<ZipWriter>> Create(const std::filesystem::path& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // The bytes are copied. A name already added is an error.
    Status Add(std::string_view name, std::span<const uint8_t> bytes, Compression compression);
    Status Close();

private:
    ZipWriter(std::string path, zip* archive) : path_(std::move(path)), archive_(archive) {}
    Error Fail(std::string_view action) const;

    std::string path_;
    zip* archive_;  // null once closed
};

}  // namespace Engine
