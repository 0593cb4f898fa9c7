#pragma once
// The resource update against a real HTTPS server on 127.0.0.1: the standard bundles packed into a
// temporary package and booted with the task ticker and the bundle system, the update system beside
// them, the storage settings pointed at the server, and a journal of what the updater tells its caller
// and the update window.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/BundlePack.h"
#include "content/BundlePlan.h"
#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "data/bundles/BundleFixture.h"
#include "data/bundles/UpdateSystem.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ZipWriter.h"
#include "engine/net/HttpsServer.h"
#include "engine/notify/Mediator.h"
#include "engine/nrbf/Writer.h"

namespace UpdateTest {

namespace fs = std::filesystem;

// What the update window would hear, as "UPDATE_STATE 1", "UPDATE_PROGRESS 0.5", "UPDATE_SRCBYTE 30".
class WindowJournal : public Engine::Mediator {
public:
    explicit WindowJournal(std::vector<std::string>& lines) : Mediator("UpdateTestWindow"), lines_(lines) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"UPDATE_STATE", "UPDATE_PROGRESS", "UPDATE_SRCBYTE"};
    }
    void HandleNotification(const Engine::Notification& n) override {
        std::string body;
        if (const auto* state = std::any_cast<Zeph::EUpdateState>(&n.body))
            body = std::to_string(static_cast<int>(*state));
        else if (const auto* value = std::any_cast<float>(&n.body))
            body = std::to_string(*value);
        lines_.push_back(n.name + " " + body);
    }

private:
    std::vector<std::string>& lines_;
};

// A package holding new builds of the sources' bundles under "AssetBundles/", as the bundle cache keeps
// them, made in the scratch folder.
inline std::string Package(const fs::path& scratch, const std::vector<BundleTest::Source>& sources) {
    std::vector<std::string> paths;
    for (const auto& s : sources) {
        fs::create_directories((scratch / "content" / s.path).parent_path());
        std::ofstream(scratch / "content" / s.path, std::ios::binary) << s.bytes;
        paths.push_back(s.path);
    }
    std::vector<std::string> problems;
    const auto plans = ZephContent::PlanBundles(paths, nlohmann::json::object(), "bundles.json", problems);
    EXPECT_TRUE(problems.empty());
    problems = ZephContent::PackBundles(scratch / "content", plans, scratch / "out",
                                        ZephContent::DepFileForm::Binary);
    EXPECT_TRUE(problems.empty());
    auto writer = Engine::ZipWriter::Create((scratch / "package.zip").string());
    EXPECT_TRUE(writer);
    for (const auto& s : sources) {
        const std::string name = BundleTest::BundleName(s.path);
        std::ifstream in(scratch / "out" / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE((*writer)->Add("AssetBundles/" + name, Engine::FileSystem::AsBytes(bytes),
                                   Engine::ZipWriter::Compression::Deflated));
    }
    EXPECT_TRUE((*writer)->Close());
    std::ifstream in(scratch / "package.zip", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The setup of a build that updates from the server: its storage and certificates as the setup file
// gives them.
inline Zeph::SetupConfig ServerSetup(const EngineTest::HttpsServer& server) {
    Zeph::SetupConfig setup;
    setup.openHotfix = true;
    setup.platform = "Linux";
    setup.versionId = "1.0.0.0";
    setup.ossEndpoint = "localhost:" + std::to_string(server.Port());
    setup.ossCaFile = server.CaFile();
    return setup;
}

// Writes the setup as "config.gdata" into the folder; the path of the file.
inline std::string WriteSetup(const fs::path& folder, const Zeph::SetupConfig& setup) {
    auto bytes = Engine::Nrbf::WriteObject(setup);
    EXPECT_TRUE(bytes) << bytes.error();
    fs::create_directories(folder);
    EXPECT_TRUE(Engine::FileSystem::Write(folder / "config.gdata", bytes ? *bytes : std::vector<uint8_t>{}));
    return (folder / "config.gdata").string();
}

class UpdateFixture : public BundleTest::BundleFixture {
protected:
    UpdateFixture() { UseSetup(ServerSetup(server)); }
    ~UpdateFixture() override {
        Zeph::ZephConfig::setupConfig.reset();
        Zeph::ZephConfig::ApplyUpdateSettings(Zeph::SetupConfig());
    }
    // Read through the setup file, as the game reads its own.
    void UseSetup(const Zeph::SetupConfig& setup) {
        WriteSetup(folder.Path() / "setup", setup);
        Zeph::ZephConfig::ImportConfig("file://" + (folder.Path() / "setup").string() + "/");
    }

    // The standard package, booted, with the updater registered after the others as in the game.
    void BootWithUpdater() {
        PackStandard();
        Boot();
        Kestrel::Game* game = Kestrel::Game::Get();
        updater = game->addObject<Zeph::UpdateSystem>(std::make_unique<Zeph::UpdateSystem>(), false, true,
                                                      false, false);
        game->RegisterMediator(std::make_shared<WindowJournal>(window));
    }

    fs::path UpdateFolder() const { return server.Root() / "Linux" / "Prd" / "Update"; }
    void PublishVersions(const std::string& xml) {
        fs::create_directories(UpdateFolder());
        std::ofstream(UpdateFolder() / "ResVer.xml", std::ios::binary) << xml;
    }
    void PublishPackage(const std::string& version, const std::string& bytes) {
        fs::create_directories(UpdateFolder() / version);
        std::ofstream(UpdateFolder() / version / "package.zip", std::ios::binary) << bytes;
    }

    std::string Package(const std::vector<BundleTest::Source>& sources) {
        return UpdateTest::Package(folder.Path() / ("build" + std::to_string(++packages)), sources);
    }

    // Callbacks that write into the journal and keep the latest retry and answer for the test to give.
    Zeph::ResUpdateCallbacks Journaling() {
        Zeph::ResUpdateCallbacks c;
        c._downloadResVersionInfoFileFailCallback = [this](std::function<void()> r) {
            events.push_back("version file failed");
            retry = std::move(r);
        };
        c._downloadResourceProgress = [this](float p) { progress.push_back(p); };
        c._downloadCompteCallback = [this] { events.push_back("complete"); };
        c._requestDownloadResCallback = [this](float bytes, Zeph::ResUpdateCallbacks::Answer a) {
            events.push_back("ask " + std::to_string(static_cast<int64_t>(bytes)));
            answer = std::move(a);
        };
        c._downloadResFailCallback = [this](Zeph::ResUpdateCallbacks::Answer a) {
            events.push_back("package failed");
            answer = std::move(a);
        };
        c._upgradeAppCallback = [this] { events.push_back("upgrade"); };
        return c;
    }
    bool Settled(size_t count = 1) {
        return FramesUntil([&] { return events.size() >= count; }, 300);
    }
    std::string StoredVersion() { return engine->GetRuntime().GetPrefs().GetString("ResourceVersion"); }
    // On the engine's log or, for the framework's logger, the console.
    bool LoggedWith(const std::string& part) {
        const auto has = [&](const std::string& text) { return text.find(part) != std::string::npos; };
        const auto lines = engine.ConsoleLines();
        return std::any_of(log.begin(), log.end(), [&](const auto& e) { return has(e.text); }) ||
               std::any_of(lines.begin(), lines.end(), has);
    }
    fs::path Persistent() const { return engine.persistent.Path(); }

    EngineTest::HttpsServer server;
    Zeph::UpdateSystem* updater = nullptr;
    std::vector<std::string> window;
    std::vector<std::string> events;
    std::vector<float> progress;
    std::function<void()> retry;
    Zeph::ResUpdateCallbacks::Answer answer;
    int packages = 0;
};

}  // namespace UpdateTest
