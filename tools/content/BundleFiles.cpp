/*
 * Builds the compiler that turns bundle sources and staged files into packed bundles. Gather joins
 * both into one map from asset path to file and sets the manifest aside; PlanBundles divides the
 * asset paths into bundles, and PackBundles reads the assets through that map. Problems from one
 * step end the run before the next. The staging folder has to be filled before the compiler runs,
 * because it is removed when the run ends.
 */
#include "BundleFiles.h"

#include <map>

#include "BundlePack.h"
#include "BundlePlan.h"
#include "BundleStaging.h"
#include "JsonFile.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "engine/io/FileSystem.h"

namespace ZephContent {

namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = "bundles.json";

// The file's path with its path below the content folder taken off, and then `folder`.
fs::path ContentFolder(const Source& source) {
    // Climbs one level per element of the relative path: for "AB/Prefabs/Bell.template" that is
    // three, which ends at the folder holding "AB".
    fs::path root = source.file;
    for (auto it = source.relative.begin(); it != source.relative.end(); ++it) root = root.parent_path();
    return root;
}

// Every asset's path and the file it is read from: the bundle sources, then what other kinds staged.
std::vector<std::string> Gather(const std::vector<Source>& sources, const fs::path& staging,
                                std::map<std::string, fs::path>& files, nlohmann::json& manifest) {
    for (const Source& source : sources) {
        // Drops the leading folder, so "AB/Sounds/Bell.wav" becomes the asset "Sounds/Bell.wav".
        const std::string asset =
            source.relative.lexically_relative(*source.relative.begin()).generic_string();
        if (asset != kManifest) {
            files.emplace(asset, source.file);
            continue;
        }
        auto read = ReadJsonFile(source.file);
        if (!read) return {source.file.string() + ": " + read.error()};
        manifest = std::move(*read);
    }
    std::vector<std::string> problems;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(staging, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string asset = it->path().lexically_relative(staging).generic_string();
        // emplace keeps the entry already there, so on a clash the message starts with the file
        // that claimed the path first.
        if (const auto [at, added] = files.emplace(asset, it->path()); !added)
            problems.push_back(at->second.string() + ": " + asset +
                               " is compiled from another source as well");
    }
    return problems;
}

}  // namespace

Compiler BundleFiles(DepFileForm form) {
    return [form](const std::vector<Source>& sources, const fs::path& package) {
        const fs::path staging = BundleStaging(package);
        // The destructor runs on failed returns as well, and after PackBundles has read the staged
        // files.
        struct Unstage {
            const fs::path& staging;
            ~Unstage() {
                if (Engine::FileSystem::FolderExists(staging))
                    (void)Engine::FileSystem::DeleteFolder(staging);
            }
        } unstage{staging};
        std::map<std::string, fs::path> files;
        nlohmann::json manifest = nlohmann::json::object();
        std::vector<std::string> problems = Gather(sources, staging, files, manifest);
        // With no assets PackBundles is not called, so the bundle folder is neither cleared nor
        // created.
        if (!problems.empty() || files.empty()) return problems;
        const fs::path assetRoot =
            sources.empty() ? staging : ContentFolder(sources.front()) / *sources.front().relative.begin();
        std::vector<std::string> assets;
        for (const auto& [asset, file] : files) assets.push_back(asset);
        auto plans = PlanBundles(assets, manifest, (assetRoot / kManifest).string(), problems);
        if (!problems.empty()) return problems;
        return PackBundles(
            [&](const std::string& asset) {
                // An asset that only the manifest names is looked for under assetRoot, where the
                // failed read turns it into a reported problem.
                const auto file = files.find(asset);
                return file == files.end() ? assetRoot / asset : file->second;
            },
            plans, package / "assets" / Zeph::AssetBundlePathResolver::BundleSaveDirName, form);
    };
}

}  // namespace ZephContent
