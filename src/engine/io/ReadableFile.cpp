#include "engine/io/ReadableFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

Error Fail(std::string_view action, std::string_view path, std::error_code reason) {
    return Error{std::string(action) + " '" + std::string(path) + "': " + reason.message()};
}

Error Fail(std::string_view action, std::string_view path, int err) {
    return Fail(action, path, std::error_code(err, std::generic_category()));
}

// A refusal is the file's doing, not the system's, and callers often pass on no more than that a read
// failed, so it is logged where it happens.
Error Refuse(std::string_view path, const std::string& reason) {
    Error error{"refusing to read '" + std::string(path) + "': " + reason};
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

// Both paths resolved, so comparing their text compares where they lead.
bool Below(std::string_view path, std::string_view root) {
    if (root == "/") return path.size() > 1;
    return path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/';
}

}  // namespace

std::optional<ReadableFile> ReadableFile::OpenAny(int folder, std::string& path, size_t nameAt, mode_t& mode,
                                                  int& error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; reads of a regular file
    // ignore the flag.
    UniqueFd fd(::openat(folder, path.c_str() + nameAt, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0) {
        error = errno;
        return std::nullopt;
    }
    mode = info.st_mode;
    return ReadableFile(std::move(path), std::move(fd), static_cast<uint64_t>(info.st_size), info.st_dev,
                        info.st_ino);
}

Result<ReadableFile> ReadableFile::Open(const fs::path& path) {
    mode_t mode = 0;
    int error = 0;
    std::string name = path.native();
    auto file = OpenAny(AT_FDCWD, name, 0, mode, error);
    if (!file) return Fail("cannot open", path.native(), error);
    if (!S_ISREG(mode)) return Refuse(path.native(), "not a regular file (" + KindOf(mode) + ")");
    return std::move(*file);
}

Result<std::optional<ReadableFile>> ReadableFile::OpenIfPresent(std::string path) {
    return OpenIfPresentAt(AT_FDCWD, path, 0);
}

Result<std::optional<ReadableFile>> ReadableFile::OpenIfPresentIn(const FolderHandle& folder,
                                                                  std::string path) {
    const std::string& in = folder.Path();
    const bool below =
        path.size() > in.size() + 1 && path.compare(0, in.size(), in) == 0 && path[in.size()] == '/';
    const std::string_view name = below ? std::string_view(path).substr(in.size() + 1) : std::string_view();
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return Refuse(path, "it is not named as a file right in '" + in + "'");
    return OpenIfPresentAt(folder.Descriptor(), path, in.size() + 1);
}

Result<std::optional<ReadableFile>> ReadableFile::OpenIfPresentAt(int folder, std::string& path,
                                                                  size_t nameAt) {
    mode_t mode = 0;
    int error = 0;
    auto file = OpenAny(folder, path, nameAt, mode, error);
    if (!file) {
        // A name that leads nowhere is no file; for any other failure the name decides, as a look at it
        // would (an unreadable file is there, one in an unsearchable folder is not).
        struct stat named {};
        if (error == ENOENT || error == ENOTDIR || ::fstatat(folder, path.c_str() + nameAt, &named, 0) != 0 ||
            !S_ISREG(named.st_mode))
            return std::optional<ReadableFile>();
        return Fail("cannot open", path, error);
    }
    if (!S_ISREG(mode)) return std::optional<ReadableFile>();
    return file;
}

Result<ReadableFile> ReadableFile::OpenInside(const fs::path& root, const fs::path& path) {
    auto file = Open(path);
    if (!file) return file;
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return Fail("cannot resolve", root.native(), ec);
    std::string real = file->RealPath();
    if (real.empty()) {
        auto named = file->RealPathByName(path);
        if (!named) return Error{named.error()};
        real = std::move(named).value();
    }
    if (!Below(real, realRoot.native()))
        return Refuse(path.native(), "it lies outside '" + root.string() + "'");
    return file;
}

std::string ReadableFile::RealPath() const {
    // The descriptor's own link names the opened file, so no name swapped after the open can mislead it.
    std::array<char, PATH_MAX + 1> real;
    const std::string link = "/proc/self/fd/" + std::to_string(fd_.Get());
    const ssize_t length = ::readlink(link.c_str(), real.data(), real.size());
    if (length <= 0 || static_cast<size_t>(length) >= real.size() || real[0] != '/') return {};
    return std::string(real.data(), static_cast<size_t>(length));
}

Result<std::string> ReadableFile::RealPathByName(const fs::path& name) const {
    std::error_code ec;
    fs::path real = fs::canonical(name, ec);
    if (ec) return Fail("cannot resolve", name.native(), ec);
    // The resolved name must still lead to the file that was opened, or a link swapped in between the
    // open and the resolution would pass.
    struct stat named {};
    if (::stat(real.c_str(), &named) != 0 || named.st_dev != device_ || named.st_ino != inode_)
        return Refuse(name.native(), "it changed while it was opened");
    return real.native();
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
