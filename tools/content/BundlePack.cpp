/*
 * Checks a set of bundle plans as a whole, then writes one zip per plan and a dependency file that
 * describes them. CheckPlans must pass before anything is written, since later steps rely on
 * unique bundle names and on dependencies that exist. PackOne writes a single bundle and returns
 * its record, and the records go to WriteDepFile in plan order. A problem at any stage is returned
 * as text, and once writing has begun it also removes the folder.
 */
#include "BundlePack.h"

#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/HashUtil.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ZipWriter.h"

namespace ZephContent {

namespace {

namespace fs = std::filesystem;
using Zeph::AssetBundlePathResolver;

std::string RequestPath(const std::string& path) {
    return std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + path;
}

// Plans, dependencies and file names all go through this one function, so two spellings of a path
// that give the same name count as the same bundle.
std::string BundleName(const std::string& path) {
    return AssetBundlePathResolver::BundleNameOf(RequestPath(path));
}

// The problems of the plans as a whole; `byName` maps bundle names to plans.
std::vector<std::string> CheckPlans(const std::vector<BundlePlan>& plans,
                                    std::unordered_map<std::string, size_t>& byName) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> bundleOfAsset;
    for (size_t i = 0; i < plans.size(); ++i) {
        const BundlePlan& plan = plans[i];
        // The name comes from the path asked for, not the path stored, because that is what a
        // lookup starts from.
        if (const auto [at, added] = byName.emplace(BundleName(plan.Asked()), i); !added)
            problems.push_back(plan.Asked() + ": names the same bundle as " + plans[at->second].Asked() +
                               " (paths differ only in case or separators)");
        std::vector<std::string> assets{plan.path};
        assets.insert(assets.end(), plan.assets.begin(), plan.assets.end());
        // The main asset is checked along with the others. A plan that lists its own path again
        // under assets is therefore reported too: "a" with assets ["a"] gives "a: packed in a and
        // again in a".
        for (const auto& asset : assets) {
            if (!Engine::FileSystem::StaysInside(asset) || asset.find('\\') != std::string::npos)
                problems.push_back(asset +
                                   ": an asset path is relative, inside the folder, with '/' between names");
            else if (const auto [at, added] = bundleOfAsset.emplace(asset, plan.path); !added)
                problems.push_back(asset + ": packed in " + at->second + " and again in " + plan.path);
        }
    }
    // Needs a pass of its own: byName is complete only now, and a bundle may depend on one planned
    // after it. Dependencies are matched against the asked paths, so an atlas is found under its
    // asked form.
    for (const BundlePlan& plan : plans)
        for (const auto& dependency : plan.dependencies)
            if (!byName.count(BundleName(dependency)))
                problems.push_back(plan.path + ": depends on " + dependency + ", which is no bundle");
    // The search below looks dependencies up with at(), which would throw for a name that is no
    // bundle.
    if (!problems.empty()) return problems;

    // The game would wait forever for a ring of bundles that each need the next one first.
    enum class Mark { None, Visiting, Done };
    // Visiting marks the plans on the current chain of dependencies, Done those whose dependencies
    // are fully explored. Only meeting a Visiting plan means a ring; a Done one is merely shared
    // by several bundles.
    std::vector<Mark> marks(plans.size(), Mark::None);
    std::set<std::string> reported;
    // The lambda receives itself as `self` in order to recurse. For A needing B and B needing A, A
    // is marked Visiting, B is entered, and B's dependency finds A still Visiting, so A is
    // reported. A bundle that depends on itself is caught the same way.
    const auto visit = [&](auto&& self, size_t i) -> void {
        marks[i] = Mark::Visiting;
        for (const auto& dependency : plans[i].dependencies) {
            const size_t next = byName.at(BundleName(dependency));
            // The set keeps a plan from being reported again when several chains lead back to it.
            if (marks[next] == Mark::Visiting && reported.insert(plans[next].path).second)
                problems.push_back(plans[next].path + ": its dependencies lead back to it");
            else if (marks[next] == Mark::None)
                self(self, next);
        }
        marks[i] = Mark::Done;
    };
    // Starting from each plan not yet reached also covers groups of bundles that no other bundle
    // leads to.
    for (size_t i = 0; i < plans.size(); ++i)
        if (marks[i] == Mark::None) visit(visit, i);
    return problems;
}

// Table files are read whole during start-up, where inflating them costs more time than the larger
// bundle does. Fonts barely shrink, and deflating the several megabytes of each one was nearly all of
// a package build. Everything else is deflated.
Engine::ZipWriter::Compression CompressionOf(const std::string& asset) {
    // The comparison is case-sensitive: "Fonts/Main.ttf" is stored, "Fonts/Main.TTF" is deflated.
    for (const std::string_view stored : {".bytes", ".ttf", ".ttc", ".otf"})
        if (asset.ends_with(stored)) return Engine::ZipWriter::Compression::Stored;
    return Engine::ZipWriter::Compression::Deflated;
}

// Writes the bundle file and answers its record.
Engine::Result<Zeph::AssetBundleData> PackOne(const AssetFiles& fileOf, const BundlePlan& plan,
                                              const fs::path& folder) {
    Zeph::AssetBundleData record;
    record.debugName = plan.Asked();
    record.fullName = BundleName(plan.Asked());
    record.shortName = AssetBundlePathResolver::ShortNameOf(RequestPath(plan.Asked()));
    record.compositeType = plan.kind;
    for (const auto& dependency : plan.dependencies) record.dependencies.push_back(BundleName(dependency));

    const fs::path file = folder / record.fullName;
    auto zip = Engine::ZipWriter::Create(file);
    if (!zip) return Engine::Error{zip.error()};
    std::vector<std::string> assets{plan.path};
    assets.insert(assets.end(), plan.assets.begin(), plan.assets.end());
    for (const auto& asset : assets) {
        auto bytes = Engine::FileSystem::ReadBytes(fileOf(asset));
        if (!bytes) return Engine::Error{bytes.error()};
        if (auto added = (*zip)->Add(asset, *bytes, CompressionOf(asset)); !added)
            return Engine::Error{added.error()};
    }
    // The archive has to be closed before it is read back, because the hash covers the finished
    // zip file and not the assets in it.
    if (auto closed = (*zip)->Close(); !closed) return Engine::Error{closed.error()};
    auto packed = Engine::FileSystem::ReadBytes(file);
    if (!packed) return Engine::Error{packed.error()};
    record.hash = Zeph::HashUtil::Get(*packed);
    return record;
}

}  // namespace

std::vector<std::string> PackBundles(const fs::path& assetRoot, const std::vector<BundlePlan>& plans,
                                     const fs::path& folder, DepFileForm form) {
    // Capturing assetRoot by reference is enough, as the function is used only during this call.
    return PackBundles([&assetRoot](const std::string& asset) { return assetRoot / asset; }, plans, folder,
                       form);
}

std::vector<std::string> PackBundles(const AssetFiles& fileOf, const std::vector<BundlePlan>& plans,
                                     const fs::path& folder, DepFileForm form) {
    // Clearing comes before the checks, so that plans which fail them leave no bundles of an
    // earlier run behind.
    if (Engine::FileSystem::FolderExists(folder))
        if (auto cleared = Engine::FileSystem::DeleteFolder(folder); !cleared) return {cleared.error()};
    std::unordered_map<std::string, size_t> byName;
    std::vector<std::string> problems = CheckPlans(plans, byName);
    if (!problems.empty()) return problems;
    if (auto made = Engine::FileSystem::CreateFolders(folder); !made) return {made.error()};

    std::vector<Zeph::AssetBundleData> records;
    // A failed bundle does not stop the loop, so one run reports the failures of all plans. The
    // message starts with the file of the main asset, even when another asset of the bundle
    // failed.
    for (const BundlePlan& plan : plans) {
        auto record = PackOne(fileOf, plan, folder);
        if (record)
            records.push_back(std::move(*record));
        else
            problems.push_back(fileOf(plan.path).string() + ": " + record.error());
    }
    // The dependency file is written only when every bundle succeeded; with no plans at all it is
    // still written, without records.
    if (problems.empty()) {
        const auto depFile = WriteDepFile(records, form);
        if (auto written =
                Engine::FileSystem::Write(folder / AssetBundlePathResolver::DependFileName, depFile);
            !written)
            problems.push_back(written.error());
    }
    // Also reached when writing the dependency file failed, so bundles do not stay without it.
    if (!problems.empty())
        if (auto removed = Engine::FileSystem::DeleteFolder(folder); !removed)
            problems.push_back(removed.error());
    return problems;
}

}  // namespace ZephContent
