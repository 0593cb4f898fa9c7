/*
 * Turns a list of asset paths and a JSON manifest into an ordered list of bundle plans.
 * PlanBundles checks the manifest's outer shape, has ReadEntry parse the entries one by one, and
 * then gives the assets left over a plan each. Problems are appended to the caller's list while
 * planning goes on, so the plans are complete only if that list gained nothing.
 */
#include "BundlePlan.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "data/resources/AtlasService.h"

namespace ZephContent {

namespace {

using Zeph::AssetBundleExportType;

// The match is exact, case included: "root" gives no kind.
std::optional<AssetBundleExportType> KindNamed(const std::string& name) {
    static const std::pair<const char*, AssetBundleExportType> kKinds[] = {
        {"Asset", AssetBundleExportType::Asset},
        {"Root", AssetBundleExportType::Root},
        {"RootAsset", AssetBundleExportType::RootAsset},
        {"Standalone", AssetBundleExportType::Standalone},
    };
    for (const auto& [kindName, kind] : kKinds)
        if (name == kindName) return kind;
    return std::nullopt;
}

// An empty answer means the asset is asked for under its own path, which is how BundlePlan::Asked
// reads it. For "Atlas/Main.atlas" the six characters of ".atlas" come off and the atlas service's
// extension goes on "Atlas/Main".
std::string AskedPath(const std::string& path) {
    constexpr std::string_view kAtlas = ".atlas";
    using Zeph::AtlasService;
    if (!path.starts_with(AtlasService::kAtlasFolder) || !path.ends_with(kAtlas)) return {};
    return path.substr(0, path.size() - kAtlas.size()) + std::string(AtlasService::kAtlasExtension);
}

// A list of texts; false when the value is something else.
bool ReadPaths(const nlohmann::json& value, std::vector<std::string>& paths) {
    // Texts before a bad item have already been appended when this returns false; ReadEntry then
    // drops the whole plan, so they go no further.
    if (!value.is_array()) return false;
    for (const auto& item : value) {
        if (!item.is_string()) return false;
        paths.push_back(item.get<std::string>());
    }
    return true;
}

std::optional<BundlePlan> ReadEntry(const nlohmann::json& entry, const std::string& at,
                                    std::vector<std::string>& problems) {
    // Records the problem and yields the empty result in one expression. As each use returns at
    // once, an entry reports at most its first problem.
    const auto fail = [&](const std::string& message) {
        problems.push_back(at + ": " + message);
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("a bundle is an object");
    BundlePlan plan;
    for (const auto& [key, value] : entry.items()) {
        if (key == "path") {
            if (!value.is_string()) return fail("path is a text");
            plan.path = value.get<std::string>();
        } else if (key == "assets") {
            if (!ReadPaths(value, plan.assets)) return fail("assets is a list of paths");
        } else if (key == "dependencies") {
            if (!ReadPaths(value, plan.dependencies)) return fail("dependencies is a list of paths");
        } else if (key == "kind") {
            // A kind that is not a text takes the same way out as an unknown name.
            const auto kind = value.is_string() ? KindNamed(value.get<std::string>()) : std::nullopt;
            if (!kind) return fail("kind is one of Asset, Root, RootAsset, Standalone");
            plan.kind = *kind;
        } else {
            // Refusing unknown members keeps a misspelt "dependencies" from being silently
            // ignored.
            return fail("unknown member '" + key + "'");
        }
    }
    // Catches both a missing path and an empty one.
    if (plan.path.empty()) return fail("a bundle needs its path");
    plan.asked = AskedPath(plan.path);
    return plan;
}

}  // namespace

std::vector<BundlePlan> PlanBundles(const std::vector<std::string>& assets, const nlohmann::json& manifest,
                                    const std::string& manifestName, std::vector<std::string>& problems) {
    std::vector<BundlePlan> plans;
    std::set<std::string> named;
    // An empty object passes, since all_of holds for no members. BundleFiles starts with one, so
    // without a manifest every asset becomes its own bundle.
    const bool wellFormed =
        manifest.is_object() &&
        std::all_of(manifest.items().begin(), manifest.items().end(),
                    [](const auto& item) { return item.key() == "bundles" && item.value().is_array(); });
    if (!wellFormed) {
        problems.push_back(manifestName + ": the manifest is an object with one list, \"bundles\"");
        return plans;
    }
    const nlohmann::json entries = manifest.value("bundles", nlohmann::json::array());
    for (size_t i = 0; i < entries.size(); ++i) {
        auto plan = ReadEntry(entries[i], manifestName + ": bundles[" + std::to_string(i) + "]", problems);
        if (!plan) continue;
        // Holds stored paths, not asked ones, because it is compared with the asset list below.
        // Dependencies stay out: naming a bundle as needed does not pack it.
        named.insert(plan->path);
        named.insert(plan->assets.begin(), plan->assets.end());
        plans.push_back(std::move(*plan));
    }
    std::vector<std::string> rest;
    for (const auto& asset : assets)
        if (!named.count(asset)) rest.push_back(asset);
    // Sorting makes the order of these plans independent of the caller's. With assets c, a, b and
    // a manifest bundle of path b with asset a, the result is b, then c.
    std::sort(rest.begin(), rest.end());
    for (auto& asset : rest) {
        BundlePlan plan;
        plan.path = std::move(asset);
        plan.asked = AskedPath(plan.path);
        plans.push_back(std::move(plan));
    }
    return plans;
}

}  // namespace ZephContent
