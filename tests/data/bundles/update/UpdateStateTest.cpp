// The game's own start-up with the resource update switched on, against a real HTTPS server: the state
// "Init_UpdateRes" opens the update window, the packages come down with their notifications, unpack,
// the version is stored, "dep.all" is read again, the start-up moves on and the game loads the new bundle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/loop/BootObjects.h"
#include "core/loop/ZephGame.h"
#include "core/loop/ZephMain.h"
#include "core/startup/GameLogic.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephGameStateNames.h"
#include "data/bundles/BundleFixture.h"
#include "data/bundles/ResourceMgr.h"
#include "data/bundles/update/UpdateFixture.h"
#include "support/ConsoleCapture.h"

namespace {

using Zeph::ZephConfig;
using Names = Zeph::ZephGameStateNames;
namespace fs = std::filesystem;

struct UpdateStateTest : ::testing::Test {
    ~UpdateStateTest() override {
        ZephConfig::loadedTable = ZephConfig::loadedLocalization = ZephConfig::loadedUI =
            ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        ZephConfig::setupConfig.reset();
        ZephConfig::ossEndpoint = endpoint;
        ZephConfig::ossCaFile.clear();
    }
    bool Passed(Kestrel::FSM_C& machine) const {
        for (const char* name : {Names::Init_Load, Names::Login, Names::Start})
            if (machine.selfGetCurrState(name)) return true;
        return false;
    }
    int Logged(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.text.starts_with(prefix); }));
    }

    EngineTest::HttpsServer server;
    Engine::TempFolder scratch;
    const std::string endpoint = ZephConfig::ossEndpoint;
    std::vector<Engine::LogEntry> log;
    std::vector<std::string> window;
};

TEST_F(UpdateStateTest, TheStartUpUpdatesTheResourcesAndTheGameLoadsTheNewBundle) {
    ASSERT_TRUE(server.Ok());
    const std::string first = UpdateTest::Package(scratch.Path() / "one",
                                                  {{"Texts/Welcome.txt", "The bell was mended overnight."}});
    const std::string second = UpdateTest::Package(scratch.Path() / "two", {{"Texts/Page.txt", "a page"}});
    const auto update = server.Root() / "Linux" / "Prd" / "Update";
    fs::create_directories(update / "1.0.0.1");
    fs::create_directories(update / "1.0.0.2");
    std::ofstream(update / "1.0.0.1" / "package.zip", std::ios::binary) << first;
    std::ofstream(update / "1.0.0.2" / "package.zip", std::ios::binary) << second;
    std::ofstream(update / "ResVer.xml")
        << "<ResVer><curVer>1.0.0.2</curVer><g><e ver=\"1.0.0.1\" size=\"" << first.size()
        << "\"/><e ver=\"1.0.0.2\" size=\"" << second.size() << "\"/></g></ResVer>";

    EngineTest::GameEngine engine{1.0f / 60.0f, EngineTest::GameEngine::SamplePackage()};
    engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
    Zeph::ZephMain& main = Zeph::CreateBootObjects(engine->GetWorld());
    auto* game = static_cast<Zeph::ZephGame*>(main.GetGame());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(ZephConfig::setupConfig);
    ZephConfig::setupConfig->openHotfix = true;
    ZephConfig::setupConfig->platform = "Linux";
    ZephConfig::setupConfig->versionId = "1.0.0.0";
    ZephConfig::ossEndpoint = "localhost:" + std::to_string(server.Port());
    ZephConfig::ossCaFile = server.CaFile();
    game->RegisterMediator(std::make_shared<UpdateTest::WindowJournal>(window));
    // The machine exists from the game's first frame on.
    ASSERT_TRUE(engine->StepUntil([&] { return game->findObject<Kestrel::GameLogic>() != nullptr; }, 5));
    Kestrel::FSM_C& machine = *game->findObject<Kestrel::GameLogic>()->Machine();
    ASSERT_TRUE(
        engine->StepUntil([&] { return machine.selfGetCurrState(Names::Init_UpdateRes) != nullptr; }, 60));
    EXPECT_EQ(Logged("OpenUI:UIUpdateResource"), 1);
    ASSERT_TRUE(engine->StepUntil([&] { return Passed(machine); }, 600));

    ASSERT_GE(window.size(), 4u);
    EXPECT_EQ(window[0], "UPDATE_STATE 1");
    EXPECT_EQ(window[1],
              "UPDATE_SRCBYTE " + std::to_string(static_cast<float>(first.size() + second.size())));
    EXPECT_TRUE(std::any_of(window.begin(), window.end(), [](const std::string& w) {
        return w.starts_with("UPDATE_PROGRESS 0.") && w != "UPDATE_PROGRESS 0.000000";
    }));
    EXPECT_EQ(std::count(window.begin(), window.end(), "UPDATE_STATE 2"), 1);
    EXPECT_EQ(window.back(), "UPDATE_STATE 3");
    EXPECT_EQ(Logged("OpenUI:UIGlobalTip"), 0) << "no question on a local network, no failure";
    EXPECT_EQ(engine->GetRuntime().GetPrefs().GetString("ResourceVersion"), "1.0.0.2");
    EXPECT_EQ(Logged("depURL = "), 2) << "the dependency file is read again";
    EXPECT_TRUE(
        fs::exists(engine.persistent.Path() / "AssetBundles" / BundleTest::BundleName("Texts/Page.txt")));
    EXPECT_FALSE(fs::exists(engine.persistent.Path() / "Download" / "1.0.0.1"));

    const auto welcome = Zeph::ResourceMgr::LoadSync("Texts/Welcome.txt");
    EXPECT_EQ(BundleTest::TextOf(welcome), "The bell was mended overnight.");
}

}  // namespace
