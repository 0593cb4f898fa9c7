#include "RecordFiles.h"

#include "engine/io/FileSystem.h"

namespace ZephContent {

namespace {

Engine::Status CompileOne(const Source& source, const std::filesystem::path& package,
                          const std::string& extension, StoreFn store) {
    auto text = Engine::FileSystem::ReadText(source.file);
    if (!text) return Engine::Error{text.error()};
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        return Engine::Error{e.what()};
    }
    auto bytes = store(json);
    if (!bytes) return Engine::Error{bytes.error()};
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
