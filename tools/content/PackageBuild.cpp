#include "PackageBuild.h"

#include "engine/io/FileSystem.h"

namespace ZephContent {

std::vector<std::string> BuildPackage(const std::filesystem::path& content,
                                      const std::filesystem::path& package,
                                      const std::vector<SourceKind>& kinds) {
    if (!Engine::FileSystem::FolderExists(content)) return {content.string() + ": no such content folder"};
    std::vector<std::string> problems;
    for (const SourceKind& kind : kinds) {
        const std::filesystem::path folder = content / kind.folder;
        if (!Engine::FileSystem::FolderExists(folder)) continue;
        auto names = Engine::FileSystem::List(folder, kind.pattern, Engine::FileSystem::EntryKind::Files);
        if (!names) {
            problems.push_back(names.error());
            continue;
        }
        std::vector<Source> sources;
        for (const std::string& name : *names)
            sources.push_back({folder / name, std::filesystem::path(kind.folder) / name});
        for (std::string& problem : kind.compile(sources, package)) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace ZephContent
