#include "BundleFiles.h"

#include "BundlePack.h"
#include "BundlePlan.h"
#include "data/AssetBundlePathResolver.h"
#include "engine/io/FileSystem.h"

namespace ZephContent {

namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = "bundles.json";

// The file's path with its path below the content folder taken off, and then `folder`.
fs::path ContentFolder(const Source& source) {
    fs::path root = source.file;
    for (auto it = source.relative.begin(); it != source.relative.end(); ++it) root = root.parent_path();
    return root;
}

}  // namespace

Compiler BundleFiles(DepFileForm form) {
    return [form](const std::vector<Source>& sources, const fs::path& package) {
        std::vector<std::string> problems;
        if (sources.empty()) return problems;
        const fs::path folder = *sources.front().relative.begin();
        const fs::path assetRoot = ContentFolder(sources.front()) / folder;
        nlohmann::json manifest = nlohmann::json::object();
        std::vector<std::string> assets;
        for (const Source& source : sources) {
            const std::string asset = source.relative.lexically_relative(folder).generic_string();
            if (asset != kManifest) {
                assets.push_back(asset);
                continue;
            }
            auto text = Engine::FileSystem::ReadText(source.file);
            if (!text) return std::vector<std::string>{text.error()};
            try {
                manifest = nlohmann::json::parse(*text);
            } catch (const nlohmann::json::parse_error& e) {
                return std::vector<std::string>{source.file.string() + ": " + e.what()};
            }
        }
        auto plans = PlanBundles(assets, manifest, (assetRoot / kManifest).string(), problems);
        if (!problems.empty()) return problems;
        return PackBundles(assetRoot, plans,
                           package / "assets" / Zeph::AssetBundlePathResolver::BundleSaveDirName, form);
    };
}

}  // namespace ZephContent
