#include "engine/io/ZipArchive.h"

#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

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

// Reads `length` bytes at `offset` of the archive; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, size_t length, uint8_t* into)>;

uint64_t Le(const uint8_t* at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

// For each entry of the central directory, in its order, whether its stored name holds a NUL byte.
Result<std::vector<bool>> NulNames(const ReadAt& read, uint64_t size) {
    const Error damaged{"the zip directory cannot be read"};
    constexpr uint64_t kEndSize = 22, kMaxComment = 65535;
    const uint64_t tailSize = std::min(size, kEndSize + kMaxComment);
    std::vector<uint8_t> tail(static_cast<size_t>(tailSize));
    if (tailSize < kEndSize || !read(size - tailSize, tail.size(), tail.data())) return damaged;
    size_t end = tail.size() - kEndSize + 1;
    do {
        --end;
    } while (end > 0 && Le(&tail[end], 4) != 0x06054b50);
    if (Le(&tail[end], 4) != 0x06054b50) return damaged;
    uint64_t count = Le(&tail[end + 10], 2), length = Le(&tail[end + 12], 4), offset = Le(&tail[end + 16], 4);
    if (count == 0xFFFF || length == 0xFFFFFFFF || offset == 0xFFFFFFFF) {
        // Zip64: the locator right before the end record points at the larger end record.
        const uint64_t endAt = size - tailSize + end;
        uint8_t locator[20], record[56];
        if (endAt < 20 || !read(endAt - 20, 20, locator) || Le(locator, 4) != 0x07064b50 ||
            !read(Le(locator + 8, 8), 56, record) || Le(record, 4) != 0x06064b50)
            return damaged;
        count = Le(record + 32, 8);
        length = Le(record + 40, 8);
        offset = Le(record + 48, 8);
    }
    if (offset > size || length > size - offset) return damaged;
    std::vector<uint8_t> directory(static_cast<size_t>(length));
    if (!read(offset, directory.size(), directory.data())) return damaged;
    std::vector<bool> nul;
    for (size_t at = 0; nul.size() < count; ) {
        if (at + 46 > directory.size() || Le(&directory[at], 4) != 0x02014b50) return damaged;
        const size_t name = Le(&directory[at + 28], 2), extra = Le(&directory[at + 30], 2),
                     comment = Le(&directory[at + 32], 2);
        if (at + 46 + name > directory.size()) return damaged;
        const auto first = directory.begin() + static_cast<std::ptrdiff_t>(at + 46);
        nul.push_back(std::find(first, first + static_cast<std::ptrdiff_t>(name), 0) != first + static_cast<std::ptrdiff_t>(name));
        at += 46 + name + extra + comment;
    }
    return nul;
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

Result<std::vector<ZipArchive::EntryInfo>> ZipArchive::Entries() const {
    // Read again only here, so opening a bundle costs nothing more.
    std::optional<ReadableFile> file;
    if (bytes_.empty()) {
        auto opened = ReadableFile::Open(path_);
        if (!opened) return Error{opened.error()};
        file.emplace(std::move(opened).value());
    }
    const ReadAt read = [&](uint64_t offset, size_t length, uint8_t* into) {
        if (!file) {
            if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
            std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), length, into);
            return true;
        }
        for (size_t done = 0; done < length;) {
            const ssize_t got = ::pread(file->Descriptor(), into + done, length - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            done += static_cast<size_t>(got);
        }
        return true;
    };
    auto nul = NulNames(read, file ? file->Size() : bytes_.size());
    if (!nul) return Error{"zip '" + path_ + "': " + nul.error()};

    std::lock_guard lock(mutex_);
    std::vector<EntryInfo> entries;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t info;
        if (zip_stat_index(archive_, index, 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME) ||
            !(info.valid & ZIP_STAT_SIZE))
            continue;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive_, index, 0, &system, &attributes) != 0) continue;
        // Unix mode bits sit in the high half of the attributes of entries made on Unix.
        constexpr zip_uint32_t kTypeMask = 0170000, kLink = 0120000;
        const bool link = system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kTypeMask) == kLink;
        const bool nulInName = index >= nul->size() || (*nul)[index];
        entries.push_back({index, info.name, info.size, link, nulInName});
    }
    return entries;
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

Status ZipArchive::ReadChunks(const EntryInfo& entry, const ChunkSink& sink) const {
    std::lock_guard lock(mutex_);
    return StreamIndex(static_cast<int64_t>(entry.index), entry.name, nullptr, sink);
}

Status ZipArchive::Stream(std::string_view name, const SizeCheck& check, const ChunkSink& sink) const {
    std::lock_guard lock(mutex_);
    return StreamIndex(Locate(name), name, check, sink);
}

// The caller holds mutex_.
Status ZipArchive::StreamIndex(int64_t index, std::string_view name, const SizeCheck& check,
                               const ChunkSink& sink) const {
    if (index < 0 || static_cast<zip_int64_t>(index) >= zip_get_num_entries(archive_, 0))
        return Fail(name, "no such entry");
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
