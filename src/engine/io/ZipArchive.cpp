#include "engine/io/ZipArchive.h"

#include <zip.h>

#include <array>

#include "engine/io/ZipFileSource.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Takes the source, null when it could not be made, with its reason in `error`: the archive frees it
// from then on, or this does when no archive opens. Ends `error` either way.
Result<zip_t*> OpenSource(zip_source_t* source, zip_error_t& error, const std::string& label) {
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        std::string message = "cannot open zip '" + label + "': " + zip_error_strerror(&error);
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return Error{std::move(message)};
    }
    zip_error_fini(&error);
    return archive;
}

}  // namespace

Result<std::unique_ptr<ZipArchive>> ZipArchive::Open(const std::filesystem::path& path) {
    auto file = ReadableFile::Open(path);
    if (!file) return Error{file.error()};
    return Open(std::move(file).value());
}

Result<std::unique_ptr<ZipArchive>> ZipArchive::Open(ReadableFile file) {
    std::string path = file.Path();
    zip_error_t error;
    zip_error_init(&error);
    auto archive = OpenSource(MakeZipFileSource(std::move(file), &error), error, path);
    if (!archive) return Error{archive.error()};
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(path), archive.value()));
}

Result<std::unique_ptr<ZipArchive>> ZipArchive::OpenMemory(std::vector<uint8_t> bytes, std::string label) {
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the vector in place; the vector moves into the archive object, whose buffer
    // (and so the data pointer) stays where it is.
    auto archive = OpenSource(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error), error, label);
    if (!archive) return Error{archive.error()};
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(label), archive.value(), std::move(bytes)));
}

ZipArchive::~ZipArchive() {
    zip_discard(archive_);
}

std::vector<std::string> ZipArchive::EntryNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    }
    return names;
}

bool ZipArchive::Contains(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return Locate(name) >= 0;
}

int64_t ZipArchive::Locate(std::string_view name) const {
    // A name with a NUL in it would otherwise be cut short and find a different entry.
    if (name.find('\0') != std::string_view::npos) return -1;
    return zip_name_locate(archive_, std::string(name).c_str(), 0);
}

Error ZipArchive::Fail(std::string_view name, const std::string& reason) const {
    return Error{"cannot read '" + std::string(name) + "' in zip '" + path_ + "': " + reason};
}

Result<std::vector<uint8_t>> ZipArchive::Read(std::string_view name) const {
    std::vector<uint8_t> bytes;
    const auto fits = [&](uint64_t declared) -> Status {
        const uint64_t limit = entryLimit_;
        if (declared > limit) {
            Error refused = Fail(name, "it declares " + std::to_string(declared) + " bytes, more than the " +
                                           std::to_string(limit) + " one whole read may take");
            Log::Warning(refused.message);
            return refused;
        }
        // The stream stops at the declared size, so within the limit the declaration bounds memory too.
        bytes.reserve(static_cast<size_t>(declared));
        return Ok();
    };
    const auto keep = [&](std::span<const uint8_t> chunk) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
        return Ok();
    };
    if (auto streamed = Stream(name, fits, keep); !streamed) return Error{streamed.error()};
    return bytes;
}

Status ZipArchive::ReadChunks(std::string_view name, const ChunkSink& sink) const {
    return Stream(name, nullptr, sink);
}

Status ZipArchive::Stream(std::string_view name, const SizeCheck& check, const ChunkSink& sink) const {
    std::lock_guard lock(mutex_);
    int64_t index = Locate(name);
    if (index < 0) return Fail(name, "no such entry");
    zip_stat_t info;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
        !(info.valid & ZIP_STAT_SIZE))
        return Fail(name, zip_strerror(archive_));
    if (check)
        if (auto accepted = check(info.size); !accepted) return accepted;
    std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0));
    if (!file) return Fail(name, zip_strerror(archive_));

    // A damaged header may declare any size, so the data that actually arrives is counted against it.
    // The checksum is only verified once the stream reaches its end.
    std::array<uint8_t, 64 * 1024> chunk;
    zip_uint64_t total = 0;
    for (;;) {
        zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size());
        if (got < 0) return Fail(name, zip_file_strerror(file.get()));
        if (got == 0) break;
        total += static_cast<zip_uint64_t>(got);
        if (total > info.size) return Fail(name, "data longer than declared");
        if (auto taken = sink({chunk.data(), static_cast<size_t>(got)}); !taken) return taken;
    }
    if (total < info.size) return Fail(name, "data shorter than declared");
    return Ok();
}

}  // namespace Engine
