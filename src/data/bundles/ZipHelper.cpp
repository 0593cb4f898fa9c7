/*
 * Turns zip archives into files on disk and files or folders into zip archives. Both public UnZip
 * overloads only open their archive, from a path or from memory, and hand it to the private one,
 * which walks the entries in order: it judges the name, makes the folders, checks the size against
 * the limit and then writes the file. Packing goes the other way, reading files whole into a
 * writer that must be closed at the end. Errors travel back as values and stop the work at that
 * point, whereas a refused entry name is only logged and passed over.
 */
#include "data/bundles/ZipHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/UniqueFd.h"
#include "engine/io/ZipArchive.h"
#include "engine/io/ZipWriter.h"
#include "engine/log/Log.h"

namespace Zeph {
namespace {

namespace fs = std::filesystem;

// Both separators become "/" before names are judged or cut, so the later steps look for one
// character only.
std::string Slashed(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// A link standing at the file's place or at any folder between the target and it would carry the write
// elsewhere.
bool ThroughLink(const fs::path& target, const std::string& relative) {
    fs::path at = target;
    for (const auto& part : fs::path(relative)) {
        at /= part;
        std::error_code error;
        // symlink_status looks at the entry itself and not at what it points to. A part that does
        // not exist yet is no link, so folders still to be created pass.
        if (fs::is_symlink(fs::symlink_status(at, error))) return true;
    }
    return false;
}

Engine::Status WriteEntry(const Engine::ZipArchive& archive, const Engine::ZipArchive::EntryInfo& entry,
                          const std::string& path) {
    std::error_code error;
    fs::remove(path, error);  // a file in the way is replaced, a link in the way is dropped, not followed
    // O_CREAT with O_EXCL fails if anything still stands at the path, a link included. The remove
    // above is therefore needed for overwriting, and a file that could not be removed shows up
    // here as the error.
    Engine::UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.Valid()) return Engine::Error{"cannot create '" + path + "': " + std::strerror(errno)};
    return archive.ReadChunks(entry, [&](std::span<const uint8_t> chunk) -> Engine::Status {
        // The entry arrives in blocks, so memory does not grow with its size.
        for (size_t done = 0; done < chunk.size();) {
            // write may take fewer bytes than offered, so `done` moves on by what was taken and
            // the rest is offered again. A call interrupted by a signal is simply repeated.
            const ssize_t wrote = ::write(fd.Get(), chunk.data() + done, chunk.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            // Zero counts as a failure too; otherwise a write that makes no progress would keep
            // the loop running forever.
            if (wrote <= 0) return Engine::Error{"cannot write '" + path + "': " + std::strerror(errno)};
            done += static_cast<size_t>(wrote);
        }
        return Engine::Ok();
    });
}

}  // namespace

bool ZipHelper::SafeEntryName(const std::string& name) {
    // Refusing every colon covers drive prefixes such as "C:"; absolute names and steps upward are
    // left to StaysInside.
    if (name.find('\0') != std::string::npos || name.find(':') != std::string::npos) return false;
    return Engine::FileSystem::StaysInside(name);
}

Engine::Result<uint64_t> ZipHelper::UnZip(const std::string& archivePath, const std::string& targetFolder,
                                          const std::string& password, bool overwrite, uint64_t limit) {
    auto archive = Engine::ZipArchive::Open(archivePath);
    if (!archive) return Engine::Error{archive.error()};
    return UnZip(**archive, targetFolder, password, overwrite, limit);
}

Engine::Result<uint64_t> ZipHelper::UnZip(std::span<const uint8_t> bytes, const std::string& targetFolder,
                                          const std::string& password, bool overwrite, uint64_t limit) {
    auto archive = Engine::ZipArchive::OpenMemory({bytes.begin(), bytes.end()}, "memory");
    if (!archive) return Engine::Error{archive.error()};
    return UnZip(**archive, targetFolder, password, overwrite, limit);
}

Engine::Result<uint64_t> ZipHelper::UnZip(const Engine::ZipArchive& archive, std::string target,
                                          const std::string& password, bool overwrite, uint64_t limit) {
    if (!password.empty()) return Engine::Error{"zip '" + archive.Path() + "': passwords are not supported"};
    if (target.empty()) target = fs::current_path().string();
    target = Slashed(std::move(target));
    // The paths below are plain joins of target, folder and file, so the target must end in a
    // slash. `back()` needs a text that is not empty, which is why the current folder is filled in
    // first.
    if (target.back() != '/') target += '/';

    auto entries = archive.Entries();
    if (!entries) return Engine::Error{entries.error()};
    uint64_t unpacked = 0;
    for (const auto& entry : *entries) {
        const std::string name = Slashed(entry.name);
        if (name.empty()) continue;
        // "a/b.txt" splits into folder "a/" and file "b.txt". "a/" has an empty file part and
        // stands for a folder alone.
        const size_t cut = name.rfind('/');
        const std::string folder = cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
        const std::string file = cut == std::string::npos ? name : name.substr(cut + 1);
        // Judged before CreateFolders, so a refused entry leaves no folder behind either.
        if (entry.link || entry.nulInName || !SafeEntryName(name) || ThroughLink(target, name)) {
            Engine::Log::Warning("zip '" + archive.Path() + "': entry '" + name + "' is not unpacked");
            continue;
        }
        if (auto made = Engine::FileSystem::CreateFolders(target + folder); !made)
            return Engine::Error{made.error()};
        if (file.empty()) continue;
        const std::string path = target + folder + file;
        // A file kept because overwriting is off is passed over before the size check, so it uses
        // up none of the limit.
        if (!overwrite && fs::exists(fs::symlink_status(path))) continue;
        // Written as a subtraction because `unpacked` never exceeds the limit, so it cannot wrap,
        // while adding a huge declared size could. With a limit of 100 and 70 unpacked, an entry
        // of 30 still fits and one of 31 ends the unpacking before its file is touched.
        if (entry.size > limit - unpacked)
            return Engine::Error{"zip '" + archive.Path() + "' unpacks to more than " +
                                 std::to_string(limit) + " bytes"};
        if (auto written = WriteEntry(archive, entry, path); !written) return Engine::Error{written.error()};
        unpacked += entry.size;
    }
    return unpacked;
}

Engine::Status ZipHelper::ZipFile(const std::string& fileToZip, const std::string& zipedFile,
                                  int compressionLevel, int /*blockSize*/) {
    const std::string path = Slashed(fileToZip);
    if (!Engine::FileSystem::FileExists(path)) return Engine::Error{"指定要压缩的文件: " + path + " 不存在!"};
    auto bytes = Engine::FileSystem::ReadBytes(path);
    if (!bytes) return Engine::Error{bytes.error()};
    auto writer = Engine::ZipWriter::Create(zipedFile);
    if (!writer) return Engine::Error{writer.error()};
    const auto compression = compressionLevel == 0 ? Engine::ZipWriter::Compression::Stored
                                                   : Engine::ZipWriter::Compression::Deflated;
    // The entry gets the part after the last "/". For a path without one, npos + 1 wraps to 0 and
    // the whole text is the name.
    if (auto added = (*writer)->Add(path.substr(path.rfind('/') + 1), *bytes, compression); !added)
        return added;
    // Closing can fail as well, so its result is the result of the whole call.
    return (*writer)->Close();
}

Engine::Status ZipHelper::ZipFile(const std::string& fileToZip, const std::string& zipedFile) {
    return ZipFile(fileToZip, zipedFile, 5, 0);
}

Engine::Status ZipHelper::ZipFileDirectory(const std::string& folder, const std::string& zipedFile) {
    auto writer = Engine::ZipWriter::Create(zipedFile);
    if (!writer) return Engine::Error{writer.error()};
    // The empty parent path makes the names start at the folder's own content, without the
    // folder's name.
    if (auto packed = ZipSetp(folder, **writer, ""); !packed) return packed;
    return (*writer)->Close();
}

// Packs one level and calls itself for each sub-folder with that folder's name as the new parent,
// so "c.txt" in "b" in "a" is added as "a/b/c.txt". Only files are added, so an empty folder
// leaves no entry. The writer stays open, because closing it is the caller's part.
Engine::Status ZipHelper::ZipSetp(const std::string& folder, Engine::ZipWriter& writer,
                                  const std::string& parentPath) {
    namespace files = Engine::FileSystem;
    const auto named = [&](const std::string& name) {
        return parentPath.empty() ? name : parentPath + "/" + name;
    };
    auto names = files::List(folder, "*", files::EntryKind::Files);
    if (!names) return Engine::Error{names.error()};
    for (const std::string& name : *names) {
        auto bytes = files::ReadBytes(fs::path(folder) / name);
        if (!bytes) return Engine::Error{bytes.error()};
        if (auto added = writer.Add(named(name), *bytes, Engine::ZipWriter::Compression::Deflated); !added)
            return added;
    }
    auto folders = files::List(folder, "*", files::EntryKind::Folders);
    if (!folders) return Engine::Error{folders.error()};
    for (const std::string& name : *folders) {
        // A link back up would never end.
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(fs::path(folder) / name, error))) continue;
        if (auto packed = ZipSetp((fs::path(folder) / name).string(), writer, named(name)); !packed)
            return packed;
    }
    return Engine::Ok();
}

}  // namespace Zeph
