#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Engine::FileSystem {
namespace fs = std::filesystem;

namespace {

Error Fail(std::string_view action, const Path& path, std::error_code reason) {
    return Error{std::string(action) + " '" + path.string() + "': " + reason.message()};
}

Error Fail(std::string_view action, const Path& path, int err) {
    return Fail(action, path, std::error_code(err, std::generic_category()));
}

class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Writers must see close fail: some file systems report a lost write only there.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file of a replace on every path that does not end in the rename.
struct TemporaryFile {
    Path path;
    bool committed = false;
    ~TemporaryFile() {
        if (!committed) ::unlink(path.c_str());
    }
};

template <class Buffer>
Result<Buffer> ReadWhole(const Path& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return Fail("cannot open", path, errno);
    Buffer data;
    struct stat info {};
    if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0) data.reserve(static_cast<size_t>(info.st_size));
    // The size is only a hint: the file may grow or shrink while it is read.
    constexpr size_t kChunk = 64 * 1024;
    size_t filled = 0;
    for (;;) {
        data.resize(filled + kChunk);
        ssize_t got = ::read(fd.Get(), data.data() + filled, kChunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot read", path, errno);
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    data.resize(filled);
    return data;
}

int WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes = bytes.subspan(static_cast<size_t>(put));
    }
    return 0;
}

// Makes a rename in the folder durable. Some file systems cannot sync a folder and say so with EINVAL;
// there is nothing more to do on those.
int SyncFolder(const Path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return errno;
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) return errno;
    return 0;
}

}  // namespace

Status CreateFolders(const Path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return Fail("cannot create folder", path, ec);
    return Ok();
}

bool FileExists(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FolderExists(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Result<std::vector<uint8_t>> ReadBytes(const Path& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

Result<std::string> ReadText(const Path& path) {
    return ReadWhole<std::string>(path);
}

Status Write(const Path& path, std::span<const uint8_t> bytes) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) return Fail("cannot create", path, errno);
    if (int err = WriteAll(fd.Get(), bytes)) return Fail("cannot write", path, err);
    if (!fd.Close()) return Fail("cannot write", path, errno);
    return Ok();
}

Status Append(const Path& path, std::span<const uint8_t> bytes) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!fd.Valid()) return Fail("cannot open for appending", path, errno);
    if (int err = WriteAll(fd.Get(), bytes)) return Fail("cannot write", path, err);
    if (!fd.Close()) return Fail("cannot write", path, errno);
    return Ok();
}

Status ReplaceAtomically(const Path& path, std::span<const uint8_t> bytes,
                         const std::function<void()>& beforeRename) {
    if (!path.has_filename()) return Fail("cannot replace", path, EISDIR);
    Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    // The thread id keeps concurrent writers of one file apart; a stale file of that name can only be
    // left by a dead thread, so truncating it is safe.
    std::string name = ".";
    name += path.filename().string();
    name += '.';
    name += std::to_string(::gettid());
    name += ".tmp";
    TemporaryFile temp{folder / name};
    UniqueFd fd(::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) return Fail("cannot create temporary file", temp.path, errno);
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return Fail("cannot set permissions of", temp.path, errno);
    if (int err = WriteAll(fd.Get(), bytes)) return Fail("cannot write", temp.path, err);
    if (::fsync(fd.Get()) != 0) return Fail("cannot flush", temp.path, errno);
    if (!fd.Close()) return Fail("cannot write", temp.path, errno);
    if (beforeRename) beforeRename();
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Fail("cannot replace", path, errno);
    temp.committed = true;
    if (int err = SyncFolder(folder)) return Fail("replaced but cannot flush folder", folder, err);
    return Ok();
}

Status DeleteFile(const Path& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec) return Fail("cannot delete", path, ec);
    if (status.type() == fs::file_type::directory) return Fail("cannot delete", path, EISDIR);
    if (::unlink(path.c_str()) != 0) return Fail("cannot delete", path, errno);
    return Ok();
}

Status DeleteFolder(const Path& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec) return Fail("cannot delete folder", path, ec);
    if (status.type() != fs::file_type::directory) return Fail("cannot delete folder", path, ENOTDIR);
    fs::remove_all(path, ec);
    if (ec) return Fail("cannot delete folder", path, ec);
    return Ok();
}

Status Move(const Path& from, const Path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) return Error{"cannot move '" + from.string() + "' to '" + to.string() + "': " + ec.message()};
    return Ok();
}

Result<std::vector<std::string>> List(const Path& folder, std::string_view pattern, EntryKind kinds) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return Fail("cannot list", folder, ec);
    const std::string glob(pattern);
    const bool wantFiles = static_cast<uint8_t>(kinds) & static_cast<uint8_t>(EntryKind::Files);
    const bool wantFolders = static_cast<uint8_t>(kinds) & static_cast<uint8_t>(EntryKind::Folders);
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code kindError;
        bool matchesKind =
            (wantFiles && it->is_regular_file(kindError)) || (wantFolders && it->is_directory(kindError));
        std::string name = it->path().filename().string();
        if (matchesKind && ::fnmatch(glob.c_str(), name.c_str(), 0) == 0) names.push_back(std::move(name));
    }
    if (ec) return Fail("cannot list", folder, ec);
    std::sort(names.begin(), names.end());
    return names;
}

Result<std::vector<std::string>> ListFilesBelow(const Path& folder, std::string_view pattern) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return Fail("cannot list", folder, ec);
    const std::string glob(pattern);
    std::vector<std::string> paths;
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code kindError;
        if (it->is_regular_file(kindError) && ::fnmatch(glob.c_str(), it->path().filename().c_str(), 0) == 0)
            paths.push_back(it->path().string());
    }
    if (ec) return Fail("cannot list", folder, ec);
    std::sort(paths.begin(), paths.end());
    return paths;
}

Status ClearReadOnly(const Path& path) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec) return Fail("cannot make writable", path, ec);
    return Ok();
}

Result<uint64_t> FileSize(const Path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return Fail("cannot get size of", path, ec);
    return static_cast<uint64_t>(size);
}

Result<DateTime> ModificationTime(const Path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Fail("cannot get time of", path, errno);
    return DateTime{DateTime::kUnixEpochTicks +
                        static_cast<int64_t>(info.st_mtim.tv_sec) * DateTime::kTicksPerSecond +
                        info.st_mtim.tv_nsec / 100,
                    DateTimeKind::Utc};
}

bool StaysInside(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos)
        return false;
    for (size_t start = 0;;) {
        const size_t end = relative.find('/', start);
        if (relative.substr(start, end - start) == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace Engine::FileSystem
