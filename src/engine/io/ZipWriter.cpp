#include "engine/io/ZipWriter.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

#include "engine/io/FileSystem.h"

namespace Engine {

namespace {

// Every entry carries the same stamp, the earliest a zip can hold (1980-01-01 00:00), rather than the
// time of the build: the same content then packs to the same bytes, and to the same hash in the bundle
// dependency file, whenever and wherever it is built.
constexpr zip_uint16_t kEntryTime = 0;
constexpr zip_uint16_t kEntryDate = (0 << 9) | (1 << 5) | 1;

}  // namespace

Result<std::unique_ptr<ZipWriter>> ZipWriter::Create(const std::filesystem::path& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string message = "cannot create zip '" + path.string() + "': " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return Error{std::move(message)};
    }
    return std::unique_ptr<ZipWriter>(new ZipWriter(path.string(), archive));
}

ZipWriter::~ZipWriter() {
    if (archive_) zip_discard(archive_);
}

Error ZipWriter::Fail(std::string_view action) const {
    return Error{std::string(action) + " zip '" + path_ +
                 "': " + (archive_ ? zip_strerror(archive_) : "already closed")};
}

Status ZipWriter::Add(std::string_view name, std::span<const uint8_t> bytes, Compression compression) {
    if (!archive_) return Fail("cannot add to");
    if (name.find('\0') != std::string_view::npos)
        return Error{"cannot add to zip '" + path_ + "': NUL in name"};
    // libzip reads the data only at close, so it gets its own copy and frees it. It takes no ownership of
    // an empty buffer, so none is made.
    void* copy = nullptr;
    if (!bytes.empty()) {
        copy = std::malloc(bytes.size());
        if (!copy) return Error{"cannot add to zip '" + path_ + "': out of memory"};
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    zip_source_t* source = zip_source_buffer(archive_, copy, bytes.size(), copy != nullptr);
    if (!source) {
        std::free(copy);
        return Fail("cannot add to");
    }
    zip_int64_t index = zip_file_add(archive_, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return Fail("cannot add to");
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    const zip_int32_t method = compression == Compression::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive_, entry, method, 0) != 0 ||
        zip_file_set_dostime(archive_, entry, kEntryTime, kEntryDate, 0) != 0) {
        Error error = Fail("cannot add to");
        zip_delete(archive_, entry);
        return error;
    }
    return Ok();
}

Status ZipWriter::Close() {
    if (!archive_) return Fail("cannot close");
    if (zip_get_num_entries(archive_, 0) == 0) {
        // libzip writes no file for an archive without entries, yet an empty bundle must still open.
        zip_discard(archive_);
        archive_ = nullptr;
        static const std::string kEmptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');
        return FileSystem::ReplaceAtomically(path_, kEmptyArchive);
    }
    if (zip_close(archive_) != 0) {
        Error error = Fail("cannot write");
        zip_discard(archive_);
        archive_ = nullptr;
        return error;
    }
    archive_ = nullptr;
    return Ok();
}

}  // namespace Engine
