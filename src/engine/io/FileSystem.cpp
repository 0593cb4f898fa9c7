/*
 * Wraps POSIX calls and the error_code forms of std::filesystem, turning each failure into an
 * Error that carries the action, the path and the system's reason. The three writers share
 * WriteAll and CloseForWrite, so a short write or a failing close is handled alike.
 * ReplaceAtomically writes a temporary file beside its target and renames it over;
 * RemoveTemporaryFilesOf later recognises such leftovers by the same name shape, so TemporaryName
 * and IsTemporaryNameOf must change together.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/io/ReadableFile.h"
#include "engine/io/UniqueFd.h"
#include "engine/log/Log.h"

namespace Engine::FileSystem {
namespace fs = std::filesystem;

namespace {

// Gives messages such as "cannot list 'saves': No such file or directory".
Error Fail(std::string_view action, const Path& path, std::error_code reason) {
    return Error{std::string(action) + " '" + path.string() + "': " + reason.message()};
}

// Callers pass errno as an argument, so it is read before building the message can change it.
Error Fail(std::string_view action, const Path& path, int err) {
    return Fail(action, path, std::error_code(err, std::generic_category()));
}

// Writers must see close fail: some file systems report a lost write only there.
bool CloseForWrite(UniqueFd& fd) {
    const int raw = fd.Get();
    // The wrapper gives up the descriptor first, so its destructor does not close the same number
    // again; callers read errno right after the close.
    fd.Release();
    return ::close(raw) == 0;
}

// Removes the temporary file of a replace on every path that does not end in the rename.
struct TemporaryFile {
    Path path;
    bool committed = false;
    ~TemporaryFile() {
        if (!committed) ::unlink(path.c_str());
    }
};

// Returns 0 or the errno of the failed write. write() may take fewer bytes than asked: if it takes
// 4 of 10, the span shrinks to the last 6 and the loop goes on. An interrupted call that wrote
// nothing is repeated. An empty span makes no call at all.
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

// A file-size limit would otherwise kill the process in the middle of a write; ignored, the write fails
// with EFBIG and the caller keeps its old file. A handler someone installed on purpose stays.
void SurviveFileSizeLimit() {
    // The static's initialiser runs once per process, even when several threads make their first
    // write together.
    static const bool once = [] {
        struct sigaction current {};
        // With SA_SIGINFO set the handler is in the other member, sa_sigaction, so sa_handler is
        // compared only without that flag.
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
        return true;
    }();
    (void)once;
}

// "." + name + "." + writer thread id + ".tmp": hidden, and told apart from every other file by its shape.
std::string TemporaryName(const std::string& fileName, pid_t writer) {
    return "." + fileName + "." + std::to_string(writer) + ".tmp";
}

// For "save.json" head is 11 (two dots and nine letters), so ".save.json.123.tmp" leaves "123" as
// the writer. A temporary file of another target, ".save.json.7.8.tmp" for "save.json.7", leaves
// "7.8" and fails the digit test.
bool IsTemporaryNameOf(std::string_view name, std::string_view fileName) {
    constexpr std::string_view kEnd = ".tmp";
    const size_t head = fileName.size() + 2;
    // The length test comes first: it demands at least one character for the writer, and keeps the
    // index and the subtraction below within the name.
    if (name.size() <= head + kEnd.size() || name[0] != '.' || name.substr(1, fileName.size()) != fileName ||
        name[head - 1] != '.' || !name.ends_with(kEnd))
        return false;
    const std::string_view writer = name.substr(head, name.size() - head - kEnd.size());
    return std::all_of(writer.begin(), writer.end(), [](char c) { return c >= '0' && c <= '9'; });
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
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (ec) return Fail("cannot create folder", path, ec);
    return Ok();
}

// Follows links. Any error counts as "no", so a dangling link or a path that cannot be looked up
// reads the same as a missing file.
bool FileExists(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FolderExists(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Result<std::vector<uint8_t>> ReadBytes(const Path& path) {
    auto file = ReadableFile::Open(path);
    if (!file) return Error{file.error()};
    return file->ReadBytes();
}

Result<std::string> ReadText(const Path& path) {
    auto file = ReadableFile::Open(path);
    if (!file) return Error{file.error()};
    return file->ReadText();
}

Status Write(const Path& path, std::span<const uint8_t> bytes) {
    SurviveFileSizeLimit();
    // 0666 is only the upper bound for a new file; the process umask takes bits away, and an
    // existing file keeps its mode.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) return Fail("cannot create", path, errno);
    if (int err = WriteAll(fd.Get(), bytes)) return Fail("cannot write", path, err);
    if (!CloseForWrite(fd)) return Fail("cannot write", path, errno);
    return Ok();
}

Status Append(const Path& path, std::span<const uint8_t> bytes) {
    SurviveFileSizeLimit();
    // O_APPEND moves each write to the current end of the file, so another appender's bytes are
    // not overwritten. A call that needs several writes can still be interleaved with others.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!fd.Valid()) return Fail("cannot open for appending", path, errno);
    if (int err = WriteAll(fd.Get(), bytes)) return Fail("cannot write", path, err);
    if (!CloseForWrite(fd)) return Fail("cannot write", path, errno);
    return Ok();
}

// The order carries the guarantee: fill the temporary file, flush it, close it, rename it, then
// flush the folder. Every failure up to and including the rename returns with the target untouched
// and the temporary file removed by its destructor.
Status ReplaceAtomically(const Path& path, std::span<const uint8_t> bytes,
                         const std::function<void()>& beforeRename) {
    // A path such as "saves/" has no file name to replace.
    if (!path.has_filename()) return Fail("cannot replace", path, EISDIR);
    SurviveFileSizeLimit();
    // The temporary file must sit in the target's own folder, as rename() cannot cross file
    // systems. A bare "save.json" has no parent, so "." stands in.
    Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    // The thread id keeps concurrent writers of one file apart; a stale file of that name can only be
    // left by a dead thread, so truncating it is safe.
    TemporaryFile temp{folder / TemporaryName(path.filename().string(), ::gettid())};
    UniqueFd fd(::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) return Fail("cannot create temporary file", temp.path, errno);
    struct stat old {};
    // Permissions are copied while the file is still empty, so the content never appears under a
    // wider mode than the old file had. With no old file the mode from open() stays.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return Fail("cannot set permissions of", temp.path, errno);
    if (int err = WriteAll(fd.Get(), bytes)) return Fail("cannot write", temp.path, err);
    // Without this flush before the rename, a crash could leave the final name pointing at a file
    // whose data never reached the disk.
    if (::fsync(fd.Get()) != 0) return Fail("cannot flush", temp.path, errno);
    if (!CloseForWrite(fd)) return Fail("cannot write", temp.path, errno);
    if (beforeRename) beforeRename();
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Fail("cannot replace", path, errno);
    temp.committed = true;
    // The new content is in place and readers see it; failing now would make the caller undo a change
    // that is already on disk.
    if (int err = SyncFolder(folder))
        Log::Warning(Fail("replaced '" + path.string() + "' but cannot flush folder", folder, err).message);
    return Ok();
}

Result<size_t> RemoveTemporaryFilesOf(const Path& path) {
    if (!path.has_filename()) return Fail("cannot clean up after", path, EISDIR);
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    if (!FolderExists(folder)) return size_t{0};
    // The glob only narrows the list. The file name is not put into it, because a `*` or `[` in
    // the name would act as a pattern; IsTemporaryNameOf makes the exact check.
    auto names = List(folder, ".*.tmp", EntryKind::Files);
    if (!names) return Error{names.error()};
    const std::string fileName = path.filename().string();
    size_t removed = 0;
    for (const std::string& name : *names) {
        if (!IsTemporaryNameOf(name, fileName)) continue;
        // The first failed deletion ends the clean-up with its error; files already deleted stay
        // deleted.
        if (auto deleted = DeleteFile(folder / name); !deleted) return Error{deleted.error()};
        ++removed;
    }
    return removed;
}

Status DeleteFile(const Path& path) {
    std::error_code ec;
    // Looks at the entry itself, not at what a link points to: a link to a folder passes here and
    // only the link is removed.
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
    // A link to a folder is refused too, since its own type is a link; remove_all then removes
    // links inside the folder without entering them.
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
    // The kinds are bits: Both is 3, which holds Files (1) and Folders (2), so both tests come out
    // true.
    const bool wantFiles = static_cast<uint8_t>(kinds) & static_cast<uint8_t>(EntryKind::Files);
    const bool wantFolders = static_cast<uint8_t>(kinds) & static_cast<uint8_t>(EntryKind::Folders);
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // Kept apart from `ec`, so an entry whose type cannot be read is skipped instead of
        // failing the whole listing. The type tests follow links, so a link to a file counts as a
        // file.
        std::error_code kindError;
        bool matchesKind =
            (wantFiles && it->is_regular_file(kindError)) || (wantFolders && it->is_directory(kindError));
        std::string name = it->path().filename().string();
        if (matchesKind && ::fnmatch(glob.c_str(), name.c_str(), 0) == 0) names.push_back(std::move(name));
    }
    // A failed increment turns the iterator into the end iterator, so the loop just stops; only
    // this check tells a broken listing from a complete one.
    if (ec) return Fail("cannot list", folder, ec);
    std::sort(names.begin(), names.end());
    return names;
}

Result<std::vector<std::string>> ListFilesBelow(const Path& folder, std::string_view pattern) {
    std::error_code ec;
    // Subfolders that may not be read are passed over silently, so their files are absent from the
    // result without an error.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return Fail("cannot list", folder, ec);
    const std::string glob(pattern);
    std::vector<std::string> paths;
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code kindError;
        // The glob sees only the last part of the path, while the result keeps the whole path,
        // beginning with `folder` as it was given.
        if (it->is_regular_file(kindError) && ::fnmatch(glob.c_str(), it->path().filename().c_str(), 0) == 0)
            paths.push_back(it->path().string());
    }
    if (ec) return Fail("cannot list", folder, ec);
    std::sort(paths.begin(), paths.end());
    return paths;
}

Status ClearReadOnly(const Path& path) {
    std::error_code ec;
    // The `add` option leaves the other permission bits as they are; without it they would be
    // replaced by this single one.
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

Result<uint64_t> FreeSpace(const Path& path) {
    std::error_code ec;
    const auto space = fs::space(path, ec);
    if (ec) return Fail("cannot get the free space of", path, ec);
    return static_cast<uint64_t>(space.available);
}

Result<DateTime> ModificationTime(const Path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Fail("cannot get time of", path, errno);
    // Seconds are scaled to ticks and counted from the Unix epoch; the nanoseconds are divided by
    // 100, so 1,234,567 ns adds 12,345 ticks and the rest is dropped.
    return DateTime{DateTime::kUnixEpochTicks +
                        static_cast<int64_t>(info.st_mtim.tv_sec) * DateTime::kTicksPerSecond +
                        info.st_mtim.tv_nsec / 100,
                    DateTimeKind::Utc};
}

// A NUL is refused because system calls would end the path there and see a different one from the
// text checked here.
bool StaysInside(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos)
        return false;
    for (size_t start = 0;;) {
        const size_t end = relative.find('/', start);
        // Whole parts are compared: "a/../b" is refused at its second part, while "..a" passes.
        // For the last part `end` is npos, and substr cuts the oversized length to what is left.
        if (relative.substr(start, end - start) == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace Engine::FileSystem
