/*
 * Compiles sources one to one: each is parsed, passed to the kind's store function and written
 * below "assets". A source that fails adds one message and the next is still compiled.
 */
#include "RecordFiles.h"

#include "JsonFile.h"

#include "engine/io/FileSystem.h"

namespace ZephContent {

namespace {

Engine::Status CompileOne(const Source& source, const std::filesystem::path& package,
                          const std::string& extension, StoreFn store) {
    auto json = ReadJsonFile(source.file);
    if (!json) return Engine::Error{json.error()};
    auto bytes = store(*json);
    if (!bytes) return Engine::Error{bytes.error()};
    // The source's place below the content folder is kept and only the extension changes:
    // "DataAsset/config.json" with ".gdata" becomes "assets/DataAsset/config.gdata" in the
    // package.
    const std::filesystem::path output =
        package / "assets" / std::filesystem::path(source.relative).replace_extension(extension);
    if (auto made = Engine::FileSystem::CreateFolders(output.parent_path()); !made) return made;
    return Engine::FileSystem::Write(output, *bytes);
}

}  // namespace

Compiler EachRecordFile(std::string extension, StoreFn store) {
    return [extension = std::move(extension), store](const std::vector<Source>& sources,
                                                     const std::filesystem::path& package) {
        std::vector<std::string> problems;
        for (const Source& source : sources)
            if (auto done = CompileOne(source, package, extension, store); !done)
                problems.push_back(source.file.string() + ": " + done.error());
        return problems;
    };
}

}  // namespace ZephContent
