/*
 * Runs each source kind in the order given: its files are collected, sorted and handed to its
 * compiler in one call. The kinds share the package folder and the staging folder inside the
 * build, which is emptied first, so a kind that uses staged files must come after those that stage
 * them. Problems add up across kinds; only a missing content folder or a staging folder that
 * cannot be removed ends the build early.
 */
#include "PackageBuild.h"

#include <algorithm>

#include "BundleStaging.h"
#include "engine/io/FileSystem.h"

namespace ZephContent {

namespace {

// The kind's files in its folder, and in the folders below it when it asks for them, by path.
Engine::Result<std::vector<Source>> Sources(const std::filesystem::path& folder, const SourceKind& kind) {
    // The empty path stands for the kind's own folder, so the loop below treats it like any
    // subfolder. With folder "DataAsset/Movies", subfolder "a" and file "b.json", relative becomes
    // "DataAsset/Movies/a/b.json".
    std::vector<std::filesystem::path> below{""};
    if (kind.recursive) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_directory(error)) below.push_back(it->path().lexically_relative(folder));
        if (error) return Engine::Error{folder.string() + ": " + error.message()};
    }
    std::vector<Source> sources;
    for (const auto& sub : below) {
        auto names =
            Engine::FileSystem::List(folder / sub, kind.pattern, Engine::FileSystem::EntryKind::Files);
        if (!names) return Engine::Error{names.error()};
        for (const std::string& name : *names)
            sources.push_back({folder / sub / name, std::filesystem::path(kind.folder) / sub / name});
    }
    // Directory order differs between file systems; sorting gives compilers the same order, and
    // messages the same sequence, on each machine.
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.relative < b.relative; });
    return sources;
}

}  // namespace

std::vector<std::string> BuildPackage(const std::filesystem::path& content,
                                      const std::filesystem::path& package,
                                      const std::vector<SourceKind>& kinds) {
    if (!Engine::FileSystem::FolderExists(content)) return {content.string() + ": no such content folder"};
    std::vector<std::string> problems;
    // What an interrupted build staged would otherwise be packed with this one.
    if (const auto staging = BundleStaging(package); Engine::FileSystem::FolderExists(staging))
        if (auto removed = Engine::FileSystem::DeleteFolder(staging); !removed) return {removed.error()};
    for (const SourceKind& kind : kinds) {
        const std::filesystem::path folder = content / kind.folder;
        const bool present = Engine::FileSystem::FolderExists(folder);
        if (!present && !kind.withoutFolder) continue;
        auto sources = present ? Sources(folder, kind) : std::vector<Source>();
        if (!sources) {
            // A folder that cannot be listed costs only this kind; the kinds after it still run.
            problems.push_back(sources.error());
            continue;
        }
        for (std::string& problem : kind.compile(*sources, package)) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace ZephContent
