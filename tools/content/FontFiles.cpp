/*
 * Turns each font name in a source into one staged font file. The compiler calls StageFonts for
 * each source, which walks the candidates of each name in order and copies the first that exists
 * into the bundle staging folder. Problems are gathered as messages, so one bad entry does not
 * stop the others; the compiler then puts the source's path before each message.
 */
#include "FontFiles.h"

#include <nlohmann/json.hpp>

#include "BundleStaging.h"
#include "JsonFile.h"
#include "engine/io/FileSystem.h"

namespace ZephContent {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> StageFonts(const Source& source, const fs::path& package) {
    auto read = ReadJsonFile(source.file);
    if (!read) return {read.error()};
    const nlohmann::json& fonts = *read;
    if (!fonts.is_object()) return {"expected an object of font names"};
    std::vector<std::string> problems;
    for (const auto& [name, candidates] : fonts.items()) {
        // The name becomes the last part of the staged path, so one with a separator, such as
        // "a/b.ttf", is refused before any path is built from it.
        if (!Engine::FileSystem::StaysInside(name) || name.find_first_of("/\\") != std::string::npos) {
            problems.push_back(name + ": a font name is a file name");
            continue;
        }
        if (!candidates.is_array()) {
            problems.push_back(name + ": expected an array of font files");
            continue;
        }
        for (const auto& candidate : candidates) {
            if (!candidate.is_string()) {
                problems.push_back(name + ": a font file is a path");
                break;
            }
            const fs::path file = candidate.get<std::string>();
            // A candidate this machine lacks is no problem. When none exists, the loop ends with
            // nothing staged and no message.
            if (!Engine::FileSystem::FileExists(file)) continue;
            const fs::path staged = BundleStaging(package) / "Localization" / "Font" / name;
            auto bytes = Engine::FileSystem::ReadBytes(file);
            if (!bytes)
                problems.push_back(name + ": " + bytes.error());
            else if (auto made = Engine::FileSystem::CreateFolders(staged.parent_path()); !made)
                problems.push_back(name + ": " + made.error());
            else if (auto written = Engine::FileSystem::Write(staged, *bytes); !written)
                problems.push_back(name + ": " + written.error());
            // The first existing candidate settles the font even when reading or writing it
            // failed: that failure is reported and later candidates are not tried.
            break;
        }
    }
    return problems;
}

}  // namespace

Compiler FontFiles() {
    return [](const std::vector<Source>& sources, const fs::path& package) {
        std::vector<std::string> problems;
        for (const Source& source : sources)
            for (std::string& problem : StageFonts(source, package))
                problems.push_back(source.file.string() + ": " + problem);
        return problems;
    };
}

}  // namespace ZephContent
