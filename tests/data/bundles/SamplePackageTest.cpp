// The game booting headless on the package the build compiles from content/: the bundle system reads
// the packaged "dep.all", the start-up completes, and the sample resources load from their bundles.

#include <gtest/gtest.h>

#include "core/loop/BootObjects.h"
#include "core/startup/ZephConfig.h"
#include "core/loop/ZephGame.h"
#include "core/loop/ZephMain.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/tables/ConfigCollect.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/ConsoleCapture.h"

namespace {

using Zeph::ZephConfig;

struct SamplePackageTest : ::testing::Test {
    ~SamplePackageTest() override {
        ZephConfig::loadedTable = ZephConfig::loadedLocalization = ZephConfig::loadedUI =
            ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
    }
    // Before the engine, whose shutdown still logs.
    std::vector<Engine::LogEntry> log;
    EngineTest::GameEngine engine{1.0f / 60.0f, EngineTest::GameEngine::SamplePackage()};
};

TEST_F(SamplePackageTest, TheBootReadsThePackagedDependencyFileAndTheResourcesLoad) {
    engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
    Zeph::ZephMain& main = Zeph::CreateBootObjects(engine->GetWorld());
    auto* game = static_cast<Zeph::ZephGame*>(main.GetGame());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(engine->StepUntil([&] { return game->isReady(); }, 20));

    // Start-up looks for the templates of screens still to come, which the package does not hold yet.
    for (const auto& e : log)
        EXPECT_TRUE(e.type != Engine::LogType::Error || e.text.starts_with("~~don't find uiTemplates ")) << e.text;
    const auto* table = Zeph::AssetBundleSystem::Instance()->depInfoReader();
    ASSERT_NE(table, nullptr);
    // The resources, the tables and the fonts the machine has.
    EXPECT_GE(table->infoMap.size(), 3u + Zeph::ConfigCollect::CONFIG_ARRAY.size());

    const auto welcome = Zeph::ResourceMgr::LoadSync("Texts/Welcome.txt");
    ASSERT_TRUE(welcome);
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(welcome->mainObject());
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->Text().starts_with("The bell"));

    std::shared_ptr<Zeph::AssetBundleInfo> bell;
    Zeph::ResourceMgr::LoadAsync("Prefabs/Bell.template", [&bell](const auto& info) { bell = info; });
    ASSERT_TRUE(engine->StepUntil([&] { return bell != nullptr; }, 20));
    Engine::SceneObject* copy = bell->Instantiate(true);
    ASSERT_NE(copy, nullptr);
    auto* sound = copy->GetComponent<Engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->Clip(), nullptr) << "from the bundle the bell depends on";
    EXPECT_GT(sound->Clip()->Length(), 0.2);
}

}  // namespace
