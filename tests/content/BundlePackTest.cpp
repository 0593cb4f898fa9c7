// The content tool's bundle packing as a library: manifests, the problems it refuses, and what it leaves
// in the package.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/BundlePack.h"
#include "content/BundlePlan.h"
#include "data/bundles/AssetBundleDataBinaryReader.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/HashUtil.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ZipArchive.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using ZephContent::BundlePlan;
using ZephContent::DepFileForm;

// Packs small text files from a temporary folder into bundles and reads the result back. Plans
// come from a parsed manifest through PlanBundles or straight from the Plan helper; Pack then
// writes them below the fixture's output folder and returns the problems. An empty list means
// success, after which dep.all and a zip are opened and checked; a refusal must name the fault and
// leave no output folder. Name turns an asset path such as Texts/B.txt into the bundle name that
// keys the dep.all table.
std::string Name(const std::string& path) {
    return Zeph::AssetBundlePathResolver::BundleNameOf("Assets\\Main\\AB\\" + path);
}

// The main asset is the path itself, so `assets` takes only the extra ones packed beside it. The
// kind stays at its default.
BundlePlan Plan(std::string path, std::vector<std::string> dependencies = {},
                std::vector<std::string> assets = {}) {
    BundlePlan plan;
    plan.path = std::move(path);
    plan.dependencies = std::move(dependencies);
    plan.assets = std::move(assets);
    return plan;
}

struct BundlePackTest : ::testing::Test {
    BundlePackTest() {
        // Texts/A.txt and texts/a.txt differ only in case. Both are written so that the case using
        // them is refused for the clash of bundle names and not for a missing file.
        for (const char* path : {"Texts/A.txt", "Texts/B.txt", "Texts/C.txt", "texts/a.txt"}) {
            fs::create_directories((assets / path).parent_path());
            std::ofstream(assets / path) << path;
        }
    }
    std::vector<std::string> Pack(const std::vector<BundlePlan>& plans) {
        return ZephContent::PackBundles(assets, plans, out, DepFileForm::Binary);
    }

    // Must stay declared before the two paths: members are initialised in declaration order and
    // both paths are built from it. The constructor body runs after all three, so it can already
    // write below `assets`.
    Engine::TempFolder folder;
    const fs::path assets = folder.Path() / "AB";
    const fs::path out = folder.Path() / "package/assets/AssetBundles";
};

// The manifest takes B as a main asset and C as its extra, so of the three listed files just A is
// left for a bundle of its own. That makes two plans, with B first although C heads the list.
TEST_F(BundlePackTest, ManifestBundlesComeFirstThenOneBundlePerRemainingAsset) {
    std::vector<std::string> problems;
    const auto plans = ZephContent::PlanBundles(
        {"Texts/C.txt", "Texts/B.txt", "Texts/A.txt"},
        nlohmann::json::parse(R"({"bundles": [{"path": "Texts/B.txt", "assets": ["Texts/C.txt"],
                                               "dependencies": ["Texts/A.txt"], "kind": "Root"}]})"),
        "bundles.json", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].path, "Texts/B.txt");
    EXPECT_EQ(plans[0].assets, std::vector<std::string>{"Texts/C.txt"});
    EXPECT_EQ(plans[0].kind, Zeph::AssetBundleExportType::Root);
    EXPECT_EQ(plans[1].path, "Texts/A.txt");
    EXPECT_EQ(plans[1].kind, Zeph::AssetBundleExportType::Asset);

    ASSERT_EQ(Pack(plans), std::vector<std::string>{});
    Zeph::AssetBundleDataBinaryReader table;
    table.Read(Engine::FileSystem::ReadBytes(out / "dep.all").value());
    const auto b = table.GetAssetBundleInfo(Name("Texts/B.txt"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->debugName, "Texts/B.txt");
    // The short name is the prefixed path in lower case with backslashes, while the debug name
    // keeps the path as the manifest spells it.
    EXPECT_EQ(b->shortName, "assets\\main\\ab\\texts\\b.txt");
    EXPECT_EQ(b->compositeType, Zeph::AssetBundleExportType::Root);
    EXPECT_EQ(b->dependencies, std::vector<std::string>{Name("Texts/A.txt")});
    // The hash covers the bytes of the packed file, not those of its sources, so a change in how
    // the archive is written changes it too.
    EXPECT_EQ(b->hash, Zeph::HashUtil::Get(Engine::FileSystem::ReadBytes(out / b->fullName).value()));
    auto zip = Engine::ZipArchive::Open(out / b->fullName);
    ASSERT_TRUE(zip) << zip.error();
    EXPECT_EQ((*zip)->EntryNames(), (std::vector<std::string>{"Texts/B.txt", "Texts/C.txt"}))
        << "main asset first";
}

struct ManifestCase {
    const char* name;
    const char* manifest;
    const char* named;  // in the problem
};

class BadManifestTest : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(BadManifestTest, IsRefusedNamingTheManifestAndTheEntry) {
    std::vector<std::string> problems;
    ZephContent::PlanBundles({"Texts/A.txt"}, nlohmann::json::parse(GetParam().manifest), "AB/bundles.json",
                             problems);
    // One fault gives exactly one problem; a follow-up message about the same entry would fail
    // here.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("AB/bundles.json: ")) << problems[0];
    EXPECT_NE(problems[0].find(GetParam().named), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, BadManifestTest,
    ::testing::Values(
        ManifestCase{"NotAnObject", "[]", "one list"},
        ManifestCase{"OtherMembers", R"({"bundles": [], "extra": 1})", "one list"},
        ManifestCase{"UnknownMember", R"({"bundles": [{"path": "Texts/A.txt", "deps": []}]})", "'deps'"},
        ManifestCase{"UnknownKind", R"({"bundles": [{"path": "Texts/A.txt", "kind": "Big"}]})", "kind"},
        ManifestCase{"NoPath", R"({"bundles": [{"assets": ["Texts/A.txt"]}]})", "bundles[0]"},
        ManifestCase{"AssetsNotPaths", R"({"bundles": [{"path": "Texts/A.txt", "assets": [1]}]})", "assets"}),
    [](const auto& info) { return info.param.name; });

struct PlanCase {
    const char* name;
    std::vector<BundlePlan> plans;
    const char* named;
};

// WithParamInterface adds just the parameter, because BundlePackTest already brings the
// ::testing::Test base that TestWithParam would add a second time.
class BadPlansTest : public BundlePackTest, public ::testing::WithParamInterface<PlanCase> {};

// A dependency file must describe exactly the bundles beside it, so nothing is left half packed.
TEST_P(BadPlansTest, AreRefusedAndLeaveNoBundles) {
    // Without this leftover the last check could not show that a refusal also removes what was
    // there before packing.
    fs::create_directories(out);
    std::ofstream(out / "stale.ab") << "old";
    const auto problems = Pack(GetParam().plans);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find(GetParam().named), std::string::npos) << problems[0];
    EXPECT_FALSE(fs::exists(out)) << "not even what an earlier build left";
}

// The cycle runs from A to B to C and back to A, so looking at direct dependencies alone would not
// find it. MissingFile puts a good plan first: one bad plan must refuse the whole set.
INSTANTIATE_TEST_SUITE_P(
    Plans, BadPlansTest,
    ::testing::Values(
        PlanCase{"DependencyOnNoBundle",
                 {Plan("Texts/A.txt", {"Texts/Z.txt"})},
                 "Texts/Z.txt, which is no bundle"},
        PlanCase{"DependencyCycle",
                 {Plan("Texts/A.txt", {"Texts/B.txt"}), Plan("Texts/B.txt", {"Texts/C.txt"}),
                  Plan("Texts/C.txt", {"Texts/A.txt"})},
                 "lead back to it"},
        PlanCase{"AssetInTwoBundles",
                 {Plan("Texts/A.txt"), Plan("Texts/B.txt", {}, {"Texts/A.txt"})},
                 "packed in Texts/A.txt and again in Texts/B.txt"},
        PlanCase{"PathsOfOneBundleName", {Plan("Texts/A.txt"), Plan("texts/a.txt")}, "names the same bundle"},
        PlanCase{"PathLeavingTheFolder", {Plan("../A.txt")}, "../A.txt: an asset path"},
        PlanCase{"Backslashes", {Plan("Texts\\A.txt")}, "Texts\\A.txt: an asset path"},
        PlanCase{"MissingFile", {Plan("Texts/A.txt"), Plan("Texts/Gone.txt")}, "Texts/Gone.txt"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
