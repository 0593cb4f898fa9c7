#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ZipWriter.h"
#include "engine/scene/TemplateAsset.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

struct AssetBundleTest : ::testing::Test {
    Engine::TempFolder folder;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::AssetManager& assets = engine.GetRuntime().GetAssets();
    std::string file = folder / "town.ab";
    std::vector<Engine::LogEntry> errors;

    void SetUp() override {
        auto zip = Engine::ZipWriter::Create(file);
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE((*zip)->Add("Prefabs/Gate.template", Engine::FileSystem::AsBytes(R"({"name": "Gate"})"), Engine::ZipWriter::Compression::Deflated).ok());
        ASSERT_TRUE((*zip)->Add("Config/notes.txt", Engine::FileSystem::AsBytes("hello"), Engine::ZipWriter::Compression::Stored).ok());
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
    EXPECT_EQ((*bundle)->GetAllAssetNames(), (std::vector<std::string>{"Prefabs/Gate.template", "Config/notes.txt"}));
    auto gate = std::dynamic_pointer_cast<Engine::TemplateAsset>((*bundle)->LoadAsset("Prefabs/Gate.template"));
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Root()["name"], "Gate");
    EXPECT_EQ((*bundle)->LoadAsset("Prefabs/Gate.template"), gate);  // loaded once
    EXPECT_EQ((*bundle)->LoadAsset("missing.txt"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedAssetsUnlessAskedAndClosesTheArchive) {
    auto bundle = Engine::AssetBundle::Open(file, assets).value();
    auto notes = bundle->LoadAsset("Config/notes.txt");
    ASSERT_TRUE(notes);
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_FALSE(bundle->Contains("Config/notes.txt"));
    EXPECT_EQ(bundle->LoadAsset("Config/notes.txt"), notes);
    EXPECT_EQ(bundle->LoadAsset("Prefabs/Gate.template"), nullptr);
    bundle->Unload(true);
    EXPECT_EQ(bundle->LoadAsset("Config/notes.txt"), nullptr);
}

TEST_F(AssetBundleTest, OpensFromBytesAndOnAWorkerThread) {
    auto fromBytes = Engine::AssetBundle::OpenMemory(Engine::FileSystem::ReadBytes(file).value(), "copy.ab", assets);
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(std::dynamic_pointer_cast<Engine::TextAsset>((*fromBytes)->LoadAsset("Config/notes.txt"))->Text(), "hello");
    EXPECT_FALSE(Engine::AssetBundle::OpenMemory({1, 2, 3}, "junk.ab", assets).ok());

    auto& rt = engine.GetRuntime();
    auto request = Engine::AssetBundle::OpenAsync(file, assets, rt.GetWorkers(), rt.GetMainQueue());
    auto missing = Engine::AssetBundle::OpenAsync(folder / "none.ab", assets, rt.GetWorkers(), rt.GetMainQueue());
    EXPECT_TRUE(engine.StepUntil([&] { return request->IsDone() && missing->IsDone(); }, 10));
    ASSERT_TRUE(request->Bundle());
    EXPECT_EQ(request->Bundle()->GetAllAssetNames().size(), 2u);
    EXPECT_FALSE(missing->Bundle());
    EXPECT_FALSE(missing->ErrorText().empty());
}

}  // namespace
