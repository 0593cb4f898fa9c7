/*
 * Builds zip archives in a temporary folder and opens them as asset bundles by path, from bytes
 * and through worker threads. An opened bundle lists its entries, decodes an asset by its
 * extension on first load and keeps the result until Unload(true). Asynchronous requests are
 * handed over through the main queue, so the tests step the engine before they read a result. The
 * later tests point the runtime at a prepared package folder and check that names starting there
 * cannot lead outside it, while paths elsewhere open as given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/assets/AssetBundle.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FolderHandle.h"
#include "engine/io/HostileFiles.h"
#include "engine/io/ZipWriter.h"
#include "engine/scene/TemplateAsset.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

struct AssetBundleTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: file needs folder, assets refers
    // into engine, and the folder outlives the engine.
    Engine::TempFolder folder;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::AssetManager& assets = engine.GetRuntime().GetAssets();
    std::string file = folder / "town.ab";
    std::vector<Engine::LogEntry> errors;

    void SetUp() override {
        auto zip = Engine::ZipWriter::Create(file);
        ASSERT_TRUE(zip.ok());
        // The order of the two Add calls is the order the tests expect from GetAllAssetNames. One
        // entry is deflated and one stored, so both forms are read.
        ASSERT_TRUE((*zip)
                        ->Add("Prefabs/Gate.template", Engine::FileSystem::AsBytes(R"({"name": "Gate"})"),
                              Engine::ZipWriter::Compression::Deflated)
                        .ok());
        ASSERT_TRUE((*zip)
                        ->Add("Config/notes.txt", Engine::FileSystem::AsBytes("hello"),
                              Engine::ZipWriter::Compression::Stored)
                        .ok());
        // A zip keeps its directory at the end of the file, written on closing; the bundle cannot
        // be opened before that.
        ASSERT_TRUE((*zip)->Close().ok());
        engine.GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Error) errors.push_back(e);
        });
    }
};

TEST_F(AssetBundleTest, AssetsComeOutInStoredOrderAndDecodeByExtension) {
    auto bundle = Engine::AssetBundle::Open(file, assets);
    ASSERT_TRUE(bundle.ok()) << bundle.error();
    EXPECT_EQ((*bundle)->Name(), "town.ab");
    EXPECT_EQ((*bundle)->GetAllAssetNames(),
              (std::vector<std::string>{"Prefabs/Gate.template", "Config/notes.txt"}));
    auto gate =
        std::dynamic_pointer_cast<Engine::TemplateAsset>((*bundle)->LoadAsset("Prefabs/Gate.template"));
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Root()["name"], "Gate");
    EXPECT_EQ((*bundle)->LoadAsset("Prefabs/Gate.template"), gate);  // loaded once
    EXPECT_EQ((*bundle)->LoadAsset("missing.txt"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

// Folder entries are no assets: they are left out of the names, which stay once the bundle is closed.
TEST_F(AssetBundleTest, FolderEntriesAreNoAssets) {
    const std::string zipped = folder / "folders.ab";
    {
        auto zip = Engine::ZipWriter::Create(zipped);
        ASSERT_TRUE(zip.ok());
        // A name ending in a slash is a zip folder entry, so two of the four are expected to drop
        // out.
        for (const char* name : {"Prefabs/", "Prefabs/Gate.template", "Config/", "Config/notes.txt"})
            ASSERT_TRUE((*zip)->Add(name, Engine::FileSystem::AsBytes(""), Engine::ZipWriter::Compression::Stored));
        ASSERT_TRUE((*zip)->Close());
    }
    auto bundle = Engine::AssetBundle::Open(zipped, assets);
    ASSERT_TRUE(bundle.ok()) << bundle.error();
    const std::vector<std::string> names{"Prefabs/Gate.template", "Config/notes.txt"};
    (*bundle)->Unload(true);
    EXPECT_EQ((*bundle)->GetAllAssetNames(), names);
    ASSERT_TRUE((*bundle)->Paths());
    EXPECT_TRUE(std::ranges::equal(*(*bundle)->Paths(), names));
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedAssetsUnlessAskedAndClosesTheArchive) {
    auto bundle = Engine::AssetBundle::Open(file, assets).value();
    auto notes = bundle->LoadAsset("Config/notes.txt");
    ASSERT_TRUE(notes);
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsOpen());
    // Contains speaks for the archive, which is closed, while LoadAsset still finds what was
    // loaded before. So false here does not mean that LoadAsset returns null.
    EXPECT_FALSE(bundle->Contains("Config/notes.txt"));
    EXPECT_EQ(bundle->LoadAsset("Config/notes.txt"), notes);
    EXPECT_EQ(bundle->LoadAsset("Prefabs/Gate.template"), nullptr);
    // Unload also takes effect on a bundle already closed: this second call drops the asset that
    // the first one kept.
    bundle->Unload(true);
    EXPECT_EQ(bundle->LoadAsset("Config/notes.txt"), nullptr);
}

TEST_F(AssetBundleTest, OpensFromBytesAndOnAWorkerThread) {
    auto fromBytes =
        Engine::AssetBundle::OpenMemory(Engine::FileSystem::ReadBytes(file).value(), "copy.ab", assets);
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(
        std::dynamic_pointer_cast<Engine::TextAsset>((*fromBytes)->LoadAsset("Config/notes.txt"))->Text(),
        "hello");
    EXPECT_FALSE(Engine::AssetBundle::OpenMemory({1, 2, 3}, "junk.ab", assets).ok());

    auto& rt = engine.GetRuntime();
    auto request = Engine::AssetBundle::OpenAsync(file, assets, rt.GetWorkers(), rt.GetMainQueue());
    auto missing =
        Engine::AssetBundle::OpenAsync(folder / "none.ab", assets, rt.GetWorkers(), rt.GetMainQueue());
    EXPECT_TRUE(engine.StepUntil([&] { return request->IsDone() && missing->IsDone(); }, 10));
    ASSERT_TRUE(request->Bundle());
    EXPECT_EQ(request->Bundle()->GetAllAssetNames().size(), 2u);
    EXPECT_FALSE(missing->Bundle());
    EXPECT_FALSE(missing->ErrorText().empty());
}

// A cache copy is often missing: its absence is no error, and what takes over from it runs on the same
// turn of the workers. A file that is there but damaged still fails as with Open.
TEST_F(AssetBundleTest, OpenIfPresentTellsAMissingFileFromADamagedOne) {
    ASSERT_TRUE(Engine::FileSystem::Write(folder / "junk.ab", "not a zip"));
    const auto heldFolder = Engine::FolderHandle::Open(folder.Path().string());
    ASSERT_TRUE(heldFolder) << heldFolder.error();
    auto& rt = engine.GetRuntime();
    // A row with neither flag set is the damaged file. The two flags are never both true.
    const struct {
        std::string file;
        bool opens;
        bool missing;
    } cases[] = {{file, true, false}, {folder / "none.ab", false, true}, {folder / "junk.ab", false, false}};
    for (const auto& c : cases) {
        auto now = Engine::AssetBundle::OpenIfPresent(c.file, assets);
        // A missing file is a success that holds a null bundle, so ok() alone does not mean there
        // is something to use; only the damaged file is an error.
        ASSERT_EQ(now.ok(), c.opens || c.missing) << c.file;
        EXPECT_EQ(now && now.value(), c.opens) << c.file;

        // By its path, and through the folder held open.
        for (const auto& held : {std::shared_ptr<const Engine::FolderHandle>(), heldFolder.value()}) {
            int tookOver = 0;
            auto request = Engine::AssetBundle::OpenIfPresentAsync(
                c.file, held, assets, rt.GetWorkers(), rt.GetMainQueue(), [&tookOver] {
                    ++tookOver;
                    return Engine::Result<std::vector<uint8_t>>(std::vector<uint8_t>{'P', 'K'});
                });
            rt.GetWorkers().WaitIdle();
            engine.Step();
            ASSERT_TRUE(request->IsDone()) << c.file;
            EXPECT_EQ(request->Bundle() != nullptr, c.opens) << c.file;
            EXPECT_EQ(request->FileMissing(), c.missing) << c.file;
            EXPECT_EQ(request->ErrorText().empty(), c.opens || c.missing) << c.file;
            EXPECT_EQ(tookOver, c.missing ? 1 : 0) << c.file;
            EXPECT_EQ(request->StandIn().ok(), c.missing) << "the stand-in's bytes reach the main thread";
        }
    }
}

// A bundle name comes from data; the bundle system puts it after the packaged folder and "/assets/".
Engine::RuntimeOptions WithPackage(const Engine::Testing::HostilePackage& package) {
    Engine::RuntimeOptions options = EngineTest::Quiet();
    // Points the runtime's application folder at the package, so that bundle paths under it are
    // checked as packaged ones.
    options.paths.applicationData = package.Package().string();
    return options;
}

// The bool goes to HostilePackage as throughLink; Combine below tries each name with both values.
class AssetBundlePackagedTest
    : public ::testing::TestWithParam<std::tuple<Engine::Testing::PackagedName, bool>> {};

TEST_P(AssetBundlePackagedTest, OpensOnlyBundlesThatLieInsideThePackage) {
    const auto& [name, throughLink] = GetParam();
    Engine::Testing::HostilePackage package(throughLink);
    Engine::HeadlessEngine engine{0.1f, WithPackage(package)};
    auto& rt = engine.GetRuntime();
    std::vector<std::string> warnings;
    rt.GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
    });

    // Joined as plain text, which keeps the name as it is. With filesystem::path, operator/ would
    // drop the folder in front of a name that is an absolute path.
    const std::string file = package.Package().string() + "/assets/" + name.name;
    auto opened = Engine::AssetBundle::Open(file, rt.GetAssets());
    auto request = Engine::AssetBundle::OpenAsync(file, rt.GetAssets(), rt.GetWorkers(), rt.GetMainQueue());
    ASSERT_TRUE(engine.StepUntil([&] { return request->IsDone(); }, 10));
    engine.Step();
    // A null target marks a name that must be refused, by Open and OpenAsync alike. Two opens were
    // made, so two warnings are expected, each giving the name.
    if (!name.target) {
        EXPECT_FALSE(opened) << name.name;
        EXPECT_FALSE(request->Bundle());
        ASSERT_EQ(warnings.size(), 2u);
        for (const std::string& warning : warnings)
            EXPECT_NE(warning.find(name.name), std::string::npos) << warning;
        return;
    }
    // The bundle's one entry bears the target's name, so the list shows which file was really
    // opened.
    const std::vector<std::string> entries{name.target};
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ((*opened)->GetAllAssetNames(), entries);
    ASSERT_TRUE(request->Bundle()) << request->ErrorText();
    EXPECT_EQ(request->Bundle()->GetAllAssetNames(), entries);
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, AssetBundlePackagedTest,
                         ::testing::Combine(::testing::ValuesIn(Engine::Testing::PackagedNames()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the label is used, not the raw name; the suffix keeps the two
                             // runs of a name apart.
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "ThroughLink" : "");
                         });

// Cached bundles live under the persistent folder, named by their own paths.
TEST(AssetBundleOutsideTest, BundlesOutsideThePackageOpenByTheirOwnPath) {
    Engine::Testing::HostilePackage package;
    Engine::HeadlessEngine engine{0.1f, WithPackage(package)};
    auto opened = Engine::AssetBundle::Open(package.Root() / "outside.ab", engine.GetRuntime().GetAssets());
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ((*opened)->GetAllAssetNames(), std::vector<std::string>{"outside.ab"});
}

TEST(AssetBundleOutsideTest, OpenIfPresentStillRefusesWhatTheNameInThePackageLeadsOutTo) {
    Engine::Testing::HostilePackage package;
    Engine::HeadlessEngine engine{0.1f, WithPackage(package)};
    Engine::AssetManager& assets = engine.GetRuntime().GetAssets();
    auto missing = Engine::AssetBundle::OpenIfPresent(package.Assets() / "none.ab", assets);
    ASSERT_TRUE(missing) << missing.error();
    // Three outcomes are kept apart here: none.ab succeeds with null, out.ab is an error and
    // plain.ab gives a bundle. If out.ab came back as null, a caller would take it for a file that
    // is simply not there.
    EXPECT_EQ(missing.value(), nullptr);
    EXPECT_FALSE(Engine::AssetBundle::OpenIfPresent(package.Assets() / "out.ab", assets));
    auto plain = Engine::AssetBundle::OpenIfPresent(package.Assets() / "plain.ab", assets);
    ASSERT_TRUE(plain && plain.value()) << (plain ? "missing" : plain.error());
}

}  // namespace
