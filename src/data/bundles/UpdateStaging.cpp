/*
 * Judges downloaded packages, unpacks them into a staging folder and moves the result into the
 * game's folders. UnpackAndSwitch runs the whole course: Check, unzip, CheckPlaces, marker,
 * Switch. Recover enters the same course at Switch when it finds the marker, and otherwise clears
 * the staging folder. All state between runs lies on disk, in the marker and in the files still
 * staged, so the order of the disk steps is what makes an interrupted run recoverable.
 */
#include "data/bundles/UpdateStaging.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "data/bundles/ZipHelper.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ZipArchive.h"
#include "engine/log/Log.h"

namespace Zeph {
namespace {

namespace fs = std::filesystem;
namespace files = Engine::FileSystem;

std::string Under(const std::string& root, std::string_view relative) {
    return root + "/" + std::string(relative);
}

// Paths below the unpacked folder, relative to it.
Engine::Result<std::vector<std::string>> Unpacked(const std::string& root) {
    const std::string folder = Under(root, UpdateStaging::kUnpacked);
    // No folder means nothing is staged, which is no error: a run killed after its last clean-up
    // step but one may leave it so.
    if (!files::FolderExists(folder)) return std::vector<std::string>{};
    auto found = files::ListFilesBelow(folder, "*");
    if (!found) return Engine::Error{found.error()};
    std::vector<std::string> relative;
    for (const auto& path : *found)
        relative.push_back(fs::path(path).lexically_relative(folder).generic_string());
    return relative;
}

// A folder that does not exist counts as dropped, so callers need not know whether staging ever
// began.
Engine::Status DropFolder(const std::string& path) {
    return files::FolderExists(path) ? files::DeleteFolder(path) : Engine::Ok();
}

// The marker goes first: a kill between the two leaves only unpacked files, which the next start drops.
Engine::Status DropStaging(const std::string& root) {
    const std::string ready = Under(root, UpdateStaging::kReady);
    if (files::FileExists(ready))
        if (auto unmarked = files::DeleteFile(ready); !unmarked) return unmarked;
    return DropFolder(Under(root, UpdateStaging::kUnpacked));
}

// Relative to the root, and the same place the updater saves to; the two must change together.
std::string Package(const std::string& version) {
    return "Download/" + version + "/package.zip";
}

// Sizes are the archive's word, so their sums and bounds saturate rather than wrap.
uint64_t Add(uint64_t a, uint64_t b) {
    // A wrapped sum would come out small and pass the limits; a saturated one stays too large for
    // them.
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}
uint64_t Times(uint64_t a, uint64_t b) {
    // Dividing first finds the overflow without causing it, and b is tested before it is used as
    // the divisor.
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

}  // namespace

bool UpdateStaging::InUpdateFolders(std::string_view relative) {
    const size_t slash = relative.find('/');
    // A slash is required, so a bare "Data" is refused. The first part is compared whole and by
    // case: "Data/a.bin" passes, "Database/a.bin" and "data/a.bin" do not.
    if (slash == std::string_view::npos || !ZipHelper::SafeEntryName(std::string(relative))) return false;
    const std::string_view folder = relative.substr(0, slash);
    return folder == "AssetBundles" || folder == "Data";
}

Engine::Result<std::vector<uint64_t>> UpdateStaging::Check(const std::string& root,
                                                           const std::vector<std::string>& versions,
                                                           Limits limits) {
    std::vector<uint64_t> declared;
    uint64_t total = 0;
    for (const std::string& version : versions) {
        const std::string package = Package(version);
        // The version becomes part of a path, so it is tested before the disk is touched.
        if (!files::StaysInside(package)) return Engine::Error{"refused package path " + package};
        const std::string path = Under(root, package);
        auto size = files::FileSize(path);
        if (!size) return Engine::Error{size.error()};
        auto archive = Engine::ZipArchive::Open(path);
        if (!archive) return Engine::Error{archive.error()};
        auto entries = (*archive)->Entries();
        if (!entries) return Engine::Error{entries.error()};
        uint64_t bytes = 0;
        for (const auto& entry : *entries) {
            std::string name = entry.name;
            // Entries may be written with either separator, while the folder test below knows only
            // '/'.
            std::replace(name.begin(), name.end(), '\\', '/');
            if (name.empty()) continue;
            // Links are refused even inside the allowed folders, since one could lead a later
            // write elsewhere.
            if (entry.link || entry.nulInName || !InUpdateFolders(name))
                return Engine::Error{"package " + version + " holds '" + name +
                                     "', outside the bundle and data folders: refused whole"};
            bytes = Add(bytes, entry.size);
        }
        // With a ratio of 100, a package of 2,000,000 bytes may declare up to 200,000,000.
        if (bytes > Times(*size, limits.ratio))
            return Engine::Error{"package " + version + " unpacks to " + std::to_string(bytes) +
                                 " bytes, more than " + std::to_string(limits.ratio) + " times its " +
                                 std::to_string(*size)};
        total = Add(total, bytes);
        if (total > limits.total)
            return Engine::Error{"the update unpacks to more than " + std::to_string(limits.total) +
                                 " bytes"};
        declared.push_back(bytes);
    }
    auto free = files::FreeSpace(root);
    if (!free) return Engine::Error{free.error()};
    // The sum counts a file once for each package that holds it, although later copies overwrite
    // earlier ones, so it can ask for more than the end result takes.
    if (total > *free)
        return Engine::Error{"the update unpacks to " + std::to_string(total) + " bytes, and only " +
                             std::to_string(*free) + " are free"};
    return declared;
}

Engine::Status UpdateStaging::UnpackAndSwitch(const std::string& root,
                                              const std::vector<std::string>& versions, Limits limits) {
    const std::string staging = Under(root, kUnpacked);
    // Leftovers of an earlier attempt must go first: they would be listed with the new files and
    // switched in, and they would take up space that Check measures as free.
    if (auto dropped = DropFolder(staging); !dropped) return dropped;
    auto declared = Check(root, versions, limits);
    if (!declared) return Engine::Error{declared.error()};
    for (size_t i = 0; i < versions.size(); ++i) {
        // `declared` runs parallel to `versions`, so each package gets its own declared byte count
        // as the bound for unpacking.
        auto done = ZipHelper::UnZip(Under(root, Package(versions[i])), staging, "", true, (*declared)[i]);
        if (!done) return Engine::Error{done.error()};
    }
    auto staged = Unpacked(root);
    if (!staged) return Engine::Error{staged.error()};
    // Must come before the marker. A clash found during the moves would stop them halfway, and
    // each later start would meet it again.
    if (auto placed = CheckPlaces(root, *staged); !placed) return placed;
    // From here on the update is committed: a kill before this line drops the staged files at the
    // next start, a kill after it finishes the moves.
    if (auto marked = files::ReplaceAtomically(Under(root, kReady), "ready"); !marked) return marked;
    return Switch(root);
}

Engine::Status UpdateStaging::Recover(const std::string& root) {
    if (files::FileExists(Under(root, kReady))) {
        Engine::Log::Warning("finishing the resource switch an earlier run left midway");
        return Switch(root);
    }
    return DropFolder(Under(root, kUnpacked));
}

Engine::Status UpdateStaging::CheckPlaces(const std::string& root, const std::vector<std::string>& staged) {
    for (const std::string& relative : staged) {
        fs::path at = root;
        const fs::path path(relative);
        // Walks down from the root one part at a time. For "Data/a/b.bin", "Data" and "Data/a"
        // must be folders if they exist, and "b.bin" must not be one.
        for (auto part = path.begin(); part != path.end(); ++part) {
            at /= *part;
            std::error_code error;
            // The link itself is judged, not its target, so a linked folder on the way counts as
            // no folder and is refused.
            const auto status = fs::symlink_status(at, error);
            const bool last = std::next(part) == path.end();
            // Nothing can stand below a part that does not exist, so the rest of the path is free.
            if (!fs::exists(status)) break;
            if (last ? fs::is_directory(status) : !fs::is_directory(status))
                return Engine::Error{"the update's file " + relative + " has no place at " + at.string()};
        }
    }
    return Engine::Ok();
}

Engine::Status UpdateStaging::Switch(const std::string& root) {
    // Listed anew from disk, so a resumed switch sees just the files not yet moved.
    auto staged = Unpacked(root);
    if (!staged) return Engine::Error{staged.error()};
    // Judged whole before the first move: files that could never switch are dropped, not retried.
    for (const std::string& relative : *staged) {
        // Tested again here because Recover arrives without Check, with files from an earlier run.
        if (InUpdateFolders(relative)) continue;
        if (auto dropped = DropStaging(root); !dropped) Engine::Log::Error(dropped.error());
        return Engine::Error{"refused the unpacked file " + relative +
                             ", outside the bundle and data folders"};
    }
    for (const std::string& relative : *staged) {
        const std::string target = Under(root, relative);
        if (auto made = files::CreateFolders(fs::path(target).parent_path()); !made) return made;
        // A failed move returns with the marker still in place, so Recover can carry on with the
        // remaining files.
        if (auto moved = files::Move(Under(root, kUnpacked) + "/" + relative, target); !moved) return moved;
    }
    return DropStaging(root);
}

}  // namespace Zeph
