#pragma once
// Real bundles packed by the content tool's own code into a temporary package, and a headless game
// running the bundle system as the game loop does: an entry object whose game registers the task ticker
// and the bundle system, which reads the package's "dep.all" at its init.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/BundlePack.h"
#include "content/BundlePlan.h"
#include "core/loop/Main.h"
#include "core/tasks/TaskSystem.h"
#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"

namespace BundleTest {

namespace fs = std::filesystem;

using InfoPtr = std::shared_ptr<Zeph::AssetBundleInfo>;

// The resource facade's request path of an asset.
inline std::string Request(const std::string& path) {
    return std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + path;
}

// The text of a loaded text asset, "<none>" when nothing was loaded.
inline std::string TextOf(const InfoPtr& info) {
    auto text = info ? std::dynamic_pointer_cast<Engine::TextAsset>(info->mainObject()) : nullptr;
    return text ? std::string(text->Text()) : "<none>";
}

struct Source {
    std::string path;  // below the bundle root, as the game asks for it
    std::string bytes;
};

// A short sound the engine can decode.
inline std::string Wave() {
    std::string w = "RIFF";
    const auto le32 = [&w](uint32_t v) {
        for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto le16 = [&w](uint16_t v) {
        w += static_cast<char>(v & 0xFF);
        w += static_cast<char>(v >> 8);
    };
    le32(36 + 8);
    w += "WAVEfmt ";
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(8000);
    le16(1);
    le16(8);
    w += "data";
    le32(8);
    w += std::string(8, '\x80');
    return w;
}

// An object template, with a sound source playing `clip` when one is given.
inline std::string Template(const std::string& name, const std::string& clip = {}) {
    nlohmann::json tree{{"name", name}};
    if (!clip.empty())
        tree["components"] = {{{"class", "AudioSource"}, {"fields", {{"clip", {{"asset", clip}}}}}}};
    return tree.dump();
}

// A text, two sounds' users sharing one sound bundle, a bundle of two texts and a Root bundle.
inline std::vector<Source> StandardSources() {
    return {{"Texts/Note.txt", "A note"},
            {"Texts/Page.txt", "page one"},
            {"Texts/Page2.txt", "page two"},
            {"Sounds/Chime.wav", Wave()},
            {"Prefabs/Chime.template", Template("Chime", "Sounds/Chime.wav")},
            {"Prefabs/Lamp.template", Template("Lamp", "Sounds/Chime.wav")},
            {"Scenes/Hall.template", Template("Hall")}};
}

inline nlohmann::json StandardManifest() {
    return nlohmann::json::parse(R"({"bundles": [
        {"path": "Prefabs/Chime.template", "dependencies": ["Sounds/Chime.wav"]},
        {"path": "Prefabs/Lamp.template", "dependencies": ["Sounds/Chime.wav"]},
        {"path": "Texts/Page.txt", "assets": ["Texts/Page2.txt"]},
        {"path": "Scenes/Hall.template", "kind": "Root"}]})");
}

// The bundle file name of a path as the game asks for it.
inline std::string BundleName(const std::string& path) {
    return Zeph::AssetBundlePathResolver::BundleNameOf(std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) +
                                                       path);
}

class BundleFixture : public ::testing::Test {
protected:
    BundleFixture() {
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
    }

    // Writes the sources and packs them with the tool's code; the package then holds the bundles and
    // "dep.all".
    void Pack(const std::vector<Source>& sources, const nlohmann::json& manifest = nlohmann::json::object(),
              ZephContent::DepFileForm form = ZephContent::DepFileForm::Binary) {
        std::vector<std::string> paths;
        for (const auto& s : sources) {
            fs::create_directories((content / s.path).parent_path());
            std::ofstream(content / s.path, std::ios::binary) << s.bytes;
            paths.push_back(s.path);
        }
        std::vector<std::string> problems;
        const auto plans = ZephContent::PlanBundles(paths, manifest, "bundles.json", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        problems = ZephContent::PackBundles(content, plans, BundleFolder(), form);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void PackStandard(ZephContent::DepFileForm form = ZephContent::DepFileForm::Binary) {
        Pack(StandardSources(), StandardManifest(), form);
    }

    // Cache copies of every packed bundle, as after an earlier run.
    void CacheAll() {
        const fs::path cache = engine.persistent.Path() / "AssetBundles";
        fs::create_directories(cache);
        for (const auto& entry : fs::directory_iterator(BundleFolder()))
            if (entry.path().extension() == ".ab")
                fs::copy_file(entry.path(), cache / entry.path().filename());
    }

    // The entry object, its game with the task ticker and the bundle system, and frames until the
    // dependency file has been read.
    void Boot() {
        Engine::World& world = engine->GetWorld();
        world.CreateObject("Main").AddComponent<Kestrel::Main>();
        Kestrel::Game* game = Kestrel::Game::Get();
        game->addObject<Zeph::TaskSystem>(std::make_unique<Zeph::TaskSystem>(), false, true, false, false);
        system = game->addObject<Zeph::AssetBundleSystem>(std::make_unique<Zeph::AssetBundleSystem>(), true,
                                                          true, false, false);
        system->setInitCallback([this] { ++initCompletions; });
        Zeph::ResourceMgr::ResetUnloadRes();
        ASSERT_TRUE(FramesUntil([this] { return initCompletions > 0; }));
    }

    // Frames that each start once the I/O workers are idle, so reads end in the next frame.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine->GetRuntime().GetWorkers().WaitIdle();
            engine->Step();
        }
    }
    template <class F>
    bool FramesUntil(F&& done, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames();
        return done();
    }
    void FrameTime(float seconds) { engine->Platform().SetFrameTime(seconds); }

    bool EngineLogged(Engine::LogType type, const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const auto& e) { return e.type == type && e.text == text; });
    }
    fs::path BundleFolder() const { return package / "assets/AssetBundles"; }
    fs::path CacheFile(const std::string& path) const {
        return engine.persistent.Path() / "AssetBundles" / BundleName(path);
    }

    Engine::TempFolder folder;
    const fs::path content = folder.Path() / "content";
    const fs::path package = folder.Path() / "package";
    // Before the engine, whose shutdown still logs.
    std::vector<Engine::LogEntry> log;
    EngineTest::GameEngine engine{1.0f / 60.0f, package.string()};
    Zeph::AssetBundleSystem* system = nullptr;
    int initCompletions = 0;
};

}  // namespace BundleTest
