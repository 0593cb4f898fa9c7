/*
 * Resolves a URL to a plain path, or to a package and a suffix, and reads the bytes whole. A plain
 * path goes to FileSystem; a package is read through ReadableFile when it is a folder and through
 * ZipArchive otherwise. The asynchronous read runs the same code on a worker and hands the outcome
 * to the main queue. The opened archives are shared between threads in one map, under a mutex that
 * is released before an entry is read.
 */
#include "engine/io/UrlReader.h"

#include <optional>

#include "engine/io/FileSystem.h"
#include "engine/io/ReadableFile.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kJarScheme = "jar:";
constexpr std::string_view kAssets = "!/assets/";

Error Unsupported(std::string_view url) {
    return Error{"unsupported URL: " + std::string(url)};
}

// Only absolute paths: "file://name" would name a host.
std::optional<std::string> FilePath(std::string_view url) {
    if (!url.starts_with(kFileScheme)) return std::nullopt;
    std::string_view path = url.substr(kFileScheme.size());
    if (!path.starts_with('/')) return std::nullopt;
    return std::string(path);
}

}  // namespace

Result<std::vector<uint8_t>> UrlReader::Read(std::string_view url) {
    // A NUL would cut the path short at the system call and read some other file.
    if (url.find('\0') != std::string_view::npos) return Unsupported(url);
    if (auto path = FilePath(url)) return FileSystem::ReadBytes(*path);
    if (!url.starts_with(kJarScheme)) return Unsupported(url);

    // The first marker ends the package path: the suffix, which may come from data, cannot move it.
    std::string_view rest = url.substr(kJarScheme.size());
    size_t marker = rest.find(kAssets);
    if (marker == std::string_view::npos) return Unsupported(url);
    auto package = FilePath(rest.substr(0, marker));
    if (!package) return Unsupported(url);
    std::string_view suffix = rest.substr(marker + kAssets.size());
    if (!FileSystem::StaysInside(suffix)) return Error{"URL names no file inside its package: " + std::string(url)};

    if (FileSystem::FolderExists(*package)) {
        const std::filesystem::path assets = std::filesystem::path(*package) / "assets";
        // StaysInside saw only the suffix's text; links are resolved here, against the assets
        // folder rather than the whole package.
        auto file = ReadableFile::OpenInside(assets, assets / suffix);
        if (!file) return Error{file.error()};
        return file->ReadBytes();
    }
    auto archive = Archive(*package);
    if (!archive) return Error{archive.error()};
    return (*archive)->Read("assets/" + std::string(suffix));
}

std::shared_ptr<UrlRequest> UrlReader::ReadAsync(std::string url, WorkerPool& workers,
                                                 MainThreadQueue& mainQueue) {
    auto request = std::make_shared<UrlRequest>(std::move(url));
    workers.Submit([this, request, &mainQueue] {
        auto result = Read(request->url);
        // The worker leaves the request's bytes alone: they are set when the queue runs this, just
        // before Finish, so they need no lock.
        mainQueue.Post([request, result = std::move(result)]() mutable {
            if (!result) {
                request->Finish(result.error());
                return;
            }
            request->bytes = std::move(result).value();
            request->Finish();
        });
    });
    return request;
}

Result<std::shared_ptr<ZipArchive>> UrlReader::Archive(const std::string& path) {
    // Held across the open, so two threads asking for one package cannot both open it. A failed
    // open is not stored, and the next read tries again.
    std::lock_guard lock(mutex_);
    if (auto found = archives_.find(path); found != archives_.end()) return found->second;
    auto opened = ZipArchive::Open(path);
    if (!opened) return Error{opened.error()};
    std::shared_ptr<ZipArchive> archive = std::move(opened).value();
    archives_.emplace(path, archive);
    return archive;
}

}  // namespace Engine
