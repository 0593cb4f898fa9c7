// The game's own start-up with the resource update switched on by its setup file, against a real HTTPS
// server: the state "Init_UpdateRes" opens the update window, the packages come down with their
// notifications, unpack, the version is stored, "dep.all" is read again, the start-up moves on and the
// game loads the new bundle; and the next start on the same device keeps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// One start of the game on the sample package, on a persistent folder that outlives it; it ends as a
// quit does.
class Start {
public:
    Start(const fs::path& persistent, std::vector<std::string>& window) {
        Kestrel::KSConsole::ResetForTest();
        Kestrel::KSLogger::Enable(true);
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = persistent.string();
        options.paths.applicationData = EngineTest::GameEngine::SamplePackage();
        engine = std::make_unique<Engine::HeadlessEngine>(1.0f / 60.0f, options);
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
        Zeph::ZephMain& main = Zeph::CreateBootObjects(engine->GetWorld());
        game = static_cast<Zeph::ZephGame*>(main.GetGame());
        if (game) game->RegisterMediator(std::make_shared<UpdateTest::WindowJournal>(window));
    }
    ~Start() {
        engine->GetRuntime().Shutdown();
        engine.reset();
        Kestrel::KSConsole::ResetForTest();
        ZephConfig::loadedTable = ZephConfig::loadedLocalization = ZephConfig::loadedUI =
            ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
    }

    // Steps until the start-up has passed the update; false when it does not within the frames.
    bool PastTheUpdate() {
        if (!game || !engine->StepUntil([&] { return game->findObject<Kestrel::GameLogic>() != nullptr; }, 5))
            return false;
        Kestrel::FSM_C& machine = *game->findObject<Kestrel::GameLogic>()->Machine();
        return engine->StepUntil(
            [&] {
                for (const char* name : {Names::Init_Load, Names::Login, Names::Start})
                    if (machine.selfGetCurrState(name)) return true;
                return false;
            },
            600);
    }
    int Logged(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.text.starts_with(prefix); }));
    }

    std::unique_ptr<Engine::HeadlessEngine> engine;
    Zeph::ZephGame* game = nullptr;
    std::vector<Engine::LogEntry> log;
};

struct UpdateStateTest : ::testing::Test {
    UpdateStateTest() {
        // The game reads its setup from this file instead of the package's, as with "--setup".
        ZephConfig::setupFile =
            UpdateTest::WriteSetup(scratch.Path() / "setup", UpdateTest::ServerSetup(server));
    }
    ~UpdateStateTest() override {
        ZephConfig::setupFile.clear();
        ZephConfig::setupConfig.reset();
        ZephConfig::ApplyUpdateSettings(Zeph::SetupConfig());
    }
    void Publish(const std::string& version, const std::string& package) {
        fs::create_directories(update / version);
        std::ofstream(update / version / "package.zip", std::ios::binary) << package;
    }
    std::vector<std::string> PackageRequests() const {
        std::vector<std::string> asked;
        for (const auto& r : server.Requests())
            if (r.find("package.zip") != std::string::npos) asked.push_back(r);
        return asked;
    }

    EngineTest::HttpsServer server;
    Engine::TempFolder scratch;
    Engine::TempFolder persistent;
    const fs::path update = server.Root() / "Linux" / "Prd" / "Update";
    std::vector<std::string> window;
};

TEST_F(UpdateStateTest, TheStartUpUpdatesTheResourcesAndTheNextStartKeepsThem) {
    ASSERT_TRUE(server.Ok());
    const std::string first = UpdateTest::Package(scratch.Path() / "one",
                                                  {{"Texts/Welcome.txt", "The bell was mended overnight."}});
    const std::string second = UpdateTest::Package(scratch.Path() / "two", {{"Texts/Page.txt", "a page"}});
    Publish("1.0.0.1", first);
    Publish("1.0.0.2", second);
    std::ofstream(update / "ResVer.xml")
        << "<ResVer><curVer>1.0.0.2</curVer><g><e ver=\"1.0.0.1\" size=\"" << first.size()
        << "\"/><e ver=\"1.0.0.2\" size=\"" << second.size() << "\"/></g></ResVer>";
    const auto welcome = [] { return BundleTest::TextOf(Zeph::ResourceMgr::LoadSync("Texts/Welcome.txt")); };
    {
        Start start(persistent.Path(), window);
        ASSERT_TRUE(ZephConfig::setupConfig && ZephConfig::setupConfig->openHotfix);
        ASSERT_TRUE(start.PastTheUpdate());
        EXPECT_EQ(start.Logged("OpenUI:UIUpdateResource"), 1);
        ASSERT_GE(window.size(), 4u);
        EXPECT_EQ(window[0], "UPDATE_STATE 1");
        EXPECT_EQ(window[1],
                  "UPDATE_SRCBYTE " + std::to_string(static_cast<float>(first.size() + second.size())));
        EXPECT_TRUE(std::any_of(window.begin(), window.end(), [](const std::string& w) {
            return w.starts_with("UPDATE_PROGRESS 0.") && w != "UPDATE_PROGRESS 0.000000";
        }));
        EXPECT_EQ(std::count(window.begin(), window.end(), "UPDATE_STATE 2"), 1);
        EXPECT_EQ(window.back(), "UPDATE_STATE 3");
        EXPECT_EQ(start.Logged("OpenUI:UIGlobalTip"), 0) << "no question on a local network, no failure";
        EXPECT_EQ(start.engine->GetRuntime().GetPrefs().GetString("ResourceVersion"), "1.0.0.2");
        EXPECT_EQ(start.Logged("depURL = "), 2) << "the dependency file is read again";
        EXPECT_TRUE(
            fs::exists(persistent.Path() / "AssetBundles" / BundleTest::BundleName("Texts/Page.txt")));
        EXPECT_FALSE(fs::exists(persistent.Path() / "Download" / "1.0.0.1"));
        EXPECT_EQ(welcome(), "The bell was mended overnight.");
    }  // the player quits at the title

    window.clear();
    Start again(persistent.Path(), window);
    ASSERT_TRUE(again.PastTheUpdate());
    EXPECT_EQ(again.Logged("删除AB缓存目录："), 0);
    EXPECT_EQ(PackageRequests().size(), 2u) << "nothing newer to fetch";
    EXPECT_TRUE(fs::exists(persistent.Path() / "AssetBundles" / BundleTest::BundleName("Texts/Page.txt")));
    EXPECT_EQ(welcome(), "The bell was mended overnight.");
}

}  // namespace
