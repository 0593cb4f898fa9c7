#pragma once
// Files and folders. Every failure comes back as an error naming the path and the system's reason;
// nothing here throws. The first write makes the process ignore SIGXFSZ (unless a handler is installed),
// so a file-size limit fails that write with its error instead of ending the game.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"

namespace Engine::FileSystem {

using Path = std::filesystem::path;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Creates the folder and any missing parents; an existing folder is fine.
Status CreateFolders(const Path& path);
bool FileExists(const Path& path);
bool FolderExists(const Path& path);

// The whole file, which must be a regular one once links are followed: a FIFO, a device or a folder is
// refused, and so is a file found to hold more than ReadableFile::kReadLimit (256 MiB) as it is read,
// whatever size it gave when opened.
Result<std::vector<uint8_t>> ReadBytes(const Path& path);
Result<std::string> ReadText(const Path& path);

// Creates or truncates. A crash midway leaves a partial file; use ReplaceAtomically for data that must
// survive one.
Status Write(const Path& path, std::span<const uint8_t> bytes);
inline Status Write(const Path& path, std::string_view text) {
    return Write(path, AsBytes(text));
}

// Adds to the end of the file, creating it when missing. Each call opens and closes the file, so no
// descriptor is held between writes.
Status Append(const Path& path, std::span<const uint8_t> bytes);
inline Status Append(const Path& path, std::string_view text) {
    return Append(path, AsBytes(text));
}

// Readers see the old content or the new, never a mix, and after a crash the old file is still there.
// The new file keeps the old one's permissions. Once the new file is in place the replace has succeeded:
// a folder that cannot be flushed afterwards is only logged as a warning. beforeRename runs once the
// temporary file is on disk and exists for tests that interrupt the replace at its most delicate point.
Status ReplaceAtomically(const Path& path, std::span<const uint8_t> bytes,
                         const std::function<void()>& beforeRename = nullptr);
inline Status ReplaceAtomically(const Path& path, std::string_view text,
                                const std::function<void()>& beforeRename = nullptr) {
    return ReplaceAtomically(path, AsBytes(text), beforeRename);
}

// Deletes the temporary files that replaces of `path` killed midway left in its folder, and nothing else;
// the number deleted (0 without the folder). Only while no replace of `path` runs, as at start-up.
Result<size_t> RemoveTemporaryFilesOf(const Path& path);

// A missing path is an error for both, so a typo does not pass for a deletion.
Status DeleteFile(const Path& path);
Status DeleteFolder(const Path& path);  // with everything inside

// A rename: an existing file at `to` is replaced; across file systems it fails.
Status Move(const Path& from, const Path& to);

enum class EntryKind : uint8_t { Files = 1, Folders = 2, Both = 3 };
// Names (not paths) of the folder's entries matching a glob (`*`, `?`, `[...]`; `*` also matches a
// leading dot), sorted by byte order.
Result<std::vector<std::string>> List(const Path& folder, std::string_view pattern, EntryKind kinds);
// Paths of the files matching the glob by name in the folder and all folders below it, sorted. Links to
// folders are not followed, so a link back up cannot loop.
Result<std::vector<std::string>> ListFilesBelow(const Path& folder, std::string_view pattern);

// Gives the owner write permission.
Status ClearReadOnly(const Path& path);

Result<uint64_t> FileSize(const Path& path);
// The bytes an unprivileged writer may still put on the file system that holds the path.
Result<uint64_t> FreeSpace(const Path& path);
Result<DateTime> ModificationTime(const Path& path);  // UTC

// A relative path that cannot leave the folder it is joined to: not empty, not absolute, no ".." part.
// Paths that come from data pass through this before they touch the disk.
bool StaysInside(std::string_view relative);

}  // namespace Engine::FileSystem
