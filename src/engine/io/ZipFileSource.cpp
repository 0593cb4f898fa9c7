/*
 * Lets libzip read an archive through an already opened file. A FileState on the heap holds the
 * file, the read position and the last error, and Command answers each request of libzip from it.
 * MakeZipFileSource passes the state to libzip, which gives it back for deletion with
 * ZIP_SOURCE_FREE.
 */
#include "engine/io/ZipFileSource.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace Engine {
namespace {

struct FileState {
    explicit FileState(ReadableFile opened) : file(std::move(opened)) { zip_error_init(&error); }
    ~FileState() { zip_error_fini(&error); }
    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;

    ReadableFile file;
    // Kept here because pread leaves the descriptor's own position alone.
    uint64_t offset = 0;
    zip_error_t error;
};

// The error stays in the state until libzip asks for it with ZIP_SOURCE_ERROR; -1 only says that
// there is one.
zip_int64_t Fail(FileState& state, int code, int systemError = 0) {
    zip_error_set(&state.error, code, systemError);
    return -1;
}

// libzip locates everything by the size the file gave when opened, so reads end there whatever the file
// does meanwhile.
zip_int64_t Read(FileState& state, void* data, zip_uint64_t length) {
    const uint64_t size = state.file.Size();
    // Returning 0 reports the end of the file, and the test keeps the subtraction below from
    // wrapping: at offset 90 of 100, a request for 64 bytes is cut to 10.
    if (state.offset >= size) return 0;
    length = std::min<zip_uint64_t>(length, size - state.offset);
    for (;;) {
        const ssize_t got = ::pread(state.file.Descriptor(), data, length, static_cast<off_t>(state.offset));
        if (got >= 0) {
            state.offset += static_cast<uint64_t>(got);
            return got;
        }
        // A read interrupted by a signal is tried again; a short read is no error, as the offset
        // moves by what came.
        if (errno != EINTR) return Fail(state, ZIP_ER_READ, errno);
    }
}

zip_int64_t Command(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    FileState& state = *static_cast<FileState*>(userdata);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            state.offset = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return Read(state, data, length);
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            if (length < sizeof(zip_stat_t)) return Fail(state, ZIP_ER_INVAL);
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = state.file.Size();
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&state.error, data, length);
        case ZIP_SOURCE_FREE:
            delete &state;
            return 0;
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t to =
                zip_source_seek_compute_offset(state.offset, state.file.Size(), data, length, &state.error);
            if (to < 0) return -1;
            state.offset = static_cast<uint64_t>(to);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(state.offset);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_ACCEPT_EMPTY);
        case ZIP_SOURCE_ACCEPT_EMPTY:
            // An empty file is no archive, as libzip's own file sources have it.
            return 0;
        default:
            return Fail(state, ZIP_ER_OPNOTSUPP);
    }
}

}  // namespace

zip_source* MakeZipFileSource(ReadableFile file, zip_error* error) {
    auto state = std::make_unique<FileState>(std::move(file));
    // Until libzip accepts the state, the unique_ptr owns it, so a failure here frees it along
    // with the file.
    zip_source_t* source = zip_source_function_create(Command, state.get(), error);
    if (source) state.release();  // freed through ZIP_SOURCE_FREE
    return source;
}

}  // namespace Engine
