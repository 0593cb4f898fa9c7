#include "engine/io/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

Error Fail(std::string_view action, const fs::path& path, std::error_code reason) {
    return Error{std::string(action) + " '" + path.string() + "': " + reason.message()};
}

Error Fail(std::string_view action, const fs::path& path, int err) {
    return Fail(action, path, std::error_code(err, std::generic_category()));
}

// A refusal is the file's doing, not the system's, and callers often pass on no more than that a read
// failed, so it is logged where it happens.
Error Refuse(const fs::path& path, const std::string& reason) {
    Error error{"refusing to read '" + path.string() + "': " + reason};
    Log::Warning(error.message);
    return error;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return std::error_code(EISDIR, std::generic_category()).message();
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

bool Below(const fs::path& path, const fs::path& root) {
    auto [inRoot, inPath] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return inRoot == root.end() && inPath != path.end();
}

}  // namespace

Result<ReadableFile> ReadableFile::Open(const fs::path& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; reads of a regular file
    // ignore the flag.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) return Fail("cannot open", path, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Fail("cannot open", path, errno);
    if (!S_ISREG(info.st_mode)) return Refuse(path, "not a regular file (" + KindOf(info.st_mode) + ")");
    return ReadableFile(path, std::move(fd), static_cast<uint64_t>(info.st_size), info.st_dev, info.st_ino);
}

Result<ReadableFile> ReadableFile::OpenInside(const fs::path& root, const fs::path& path) {
    auto file = Open(path);
    if (!file) return file;
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return Fail("cannot resolve", root, ec);
    const fs::path real = fs::canonical(path, ec);
    if (ec) return Fail("cannot resolve", path, ec);
    if (!Below(real, realRoot)) return Refuse(path, "it lies outside '" + root.string() + "'");
    // The resolved name must still lead to the file that was opened, or a link swapped in between the
    // open and the resolution would pass.
    struct stat named {};
    if (::stat(real.c_str(), &named) != 0 || named.st_dev != file->device_ || named.st_ino != file->inode_)
        return Refuse(path, "it changed while it was opened");
    return file;
}

template <class Buffer>
Result<Buffer> ReadableFile::ReadAll(uint64_t limit) {
    const auto tooLarge = [&] {
        return Refuse(path_, "it holds more than " + std::to_string(limit) + " bytes");
    };
    if (size_ > limit) return tooLarge();
    Buffer data;
    data.reserve(static_cast<size_t>(size_));
    std::array<uint8_t, 64 * 1024> chunk;
    for (;;) {
        const ssize_t got = ::read(fd_.Get(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot read", path_, errno);
        }
        if (got == 0) return data;
        if (data.size() + static_cast<size_t>(got) > limit) return tooLarge();
        data.insert(data.end(), chunk.begin(), chunk.begin() + got);
    }
}

Result<std::vector<uint8_t>> ReadableFile::ReadBytes(uint64_t limit) {
    return ReadAll<std::vector<uint8_t>>(limit);
}

Result<std::string> ReadableFile::ReadText(uint64_t limit) {
    return ReadAll<std::string>(limit);
}

}  // namespace Engine
