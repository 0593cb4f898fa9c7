#pragma once
// A file opened for reading and known to be a regular file: a FIFO would stall its reader for good and a
// device such as /dev/zero would feed it without end. Opened inside a folder, it is also known to lie in
// that folder once every link and ".." in its name is resolved, whatever the name says. Both checks look
// at the opened file itself, so a path swapped after the check changes nothing.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/FolderHandle.h"
#include "engine/io/UniqueFd.h"

namespace Engine {

class ReadableFile {
public:
    // Whole reads into memory stop here: far above any asset, bundle or save the game has, and far below
    // what a machine that runs it can spare, so only a damaged or hostile file reaches it.
    static constexpr uint64_t kReadLimit = uint64_t{256} << 20;

    static Result<ReadableFile> Open(const std::filesystem::path& path);
    // For a file that is often missing (a cache copy): nothing, and nothing logged, when there is no
    // regular file to read (no such file, or a folder, a FIFO or a device), as the open itself finds
    // rather than a look beforehand. Otherwise as Open. The name is taken as text: a path object would
    // split it into parts, which costs more than opening a small bundle.
    static Result<std::optional<ReadableFile>> OpenIfPresent(std::string path);
    // The same for a file right in the folder, named as the folder's path, a separator and the file's
    // own name, and opened by that name through the held folder. Any other path is refused, logged.
    static Result<std::optional<ReadableFile>> OpenIfPresentIn(const FolderHandle& folder, std::string path);
    // `path` must resolve, links and all, to a file under `root` resolved the same way.
    static Result<ReadableFile> OpenInside(const std::filesystem::path& root,
                                           const std::filesystem::path& path);

    const std::string& Path() const { return path_; }
    // The whole file. More than `limit` bytes is refused, whatever size the file gave when opened: files
    // grow while they are read, and some (those under /proc) give none.
    Result<std::vector<uint8_t>> ReadBytes(uint64_t limit = kReadLimit);
    Result<std::string> ReadText(uint64_t limit = kReadLimit);

    int Descriptor() const { return fd_.Get(); }
    // As it was when opened.
    uint64_t Size() const { return size_; }

private:
    ReadableFile(std::string path, UniqueFd fd, uint64_t size, dev_t device, ino_t inode)
        : path_(std::move(path)), fd_(std::move(fd)), size_(size), device_(device), inode_(inode) {}
    // Opened and looked at, with no judgement yet on what it is; null, with the system's reason in
    // `error`, when that fails. The name opened is `path` from `nameAt` on, relative to the folder's
    // descriptor (AT_FDCWD for a path of its own); `path` moves into the file once it is open.
    static std::optional<ReadableFile> OpenAny(int folder, std::string& path, size_t nameAt, mode_t& mode,
                                               int& error);
    static Result<std::optional<ReadableFile>> OpenIfPresentAt(int folder, std::string& path, size_t nameAt);
    template <class Buffer>
    Result<Buffer> ReadAll(uint64_t limit);
    // Where the opened file lies, every link resolved, as the system tracks it; empty when the system
    // cannot tell (no /proc).
    std::string RealPath() const;
    // The same, found from the name; an error when the name no longer leads to the opened file.
    Result<std::string> RealPathByName(const std::filesystem::path& name) const;

    std::string path_;
    UniqueFd fd_;
    uint64_t size_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace Engine
