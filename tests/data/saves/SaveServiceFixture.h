#pragma once
// A save service on a headless runtime: a setup with a package name, the scene proxy and a listener of
// the service's notifications registered with a game, the engine log split into errors and other lines,
// and the tables the service looks rows up in, empty until a test registers some.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/tasks/TimerService.h"
#include "core/startup/ZephConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "support/ConsoleCapture.h"

namespace Zeph {

// Every notification the service sends, with a text body where it has one.
class Heard : public Engine::Mediator {
public:
    Heard() : Engine::Mediator("Heard") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"CV_MENU_REFRESH", "CV_REDDOT_REFRESH", "CV_MENU_TIP_SHOW", "CV_TOPIC_ACQUIRE"};
    }
    void HandleNotification(const Engine::Notification& n) override {
        const auto* text = n.BodyAs<std::string>();
        names.push_back(text ? n.name + ":" + *text : n.name);
    }
    std::vector<std::string> names;
};

struct SaveServiceTest : ::testing::Test {
    SaveServiceTest() {
        ResetTables();
        auto setup = std::make_shared<SetupConfig>();
        setup->packageName = "com.zeph.test";
        ZephConfig::setupConfig = setup;
        game.RegisterProxy(proxy);
        game.RegisterMediator(heard);
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            // The panel service these tests wake has no panel templates to preload.
            if (e.text.starts_with("~~don't find uiTemplates ")) return;
            (e.type == Engine::LogType::Error ? errors : lines).push_back(e.text);
        });
    }
    ~SaveServiceTest() override {
        ZephConfig::setupConfig = nullptr;
        ZephConfig::loadedSave = false;
        TimerService::IsPause = false;
        ResetTables();
    }

    static void ResetTables() {
        Kestrel::ConfigDataManager::ResetForTest();
        TableService::ResetForTest();
    }
    template <class T>
    static void Register(const std::vector<std::shared_ptr<T>>& rows) {
        ASSERT_TRUE(Kestrel::ConfigDataManager::addConfigData(
            T::StaticClass(), Kestrel::ConfigDataManager::Records(rows.begin(), rows.end())));
    }
    template <class T>
    static std::shared_ptr<T> Row(uint32_t id) {
        auto row = std::make_shared<T>();
        row->id = id;
        return row;
    }

    SaveService& Start() {
        SaveService::CreateInstance();
        return SaveService::Instance();
    }
    static std::string SystemFile() { return SaveFiles::GetSaveFileName(SaveFiles::kSystem); }
    static std::string ManualFile() { return SaveFiles::GetSaveFileName(SaveFiles::kManual); }
    static std::string SystemPath() { return SaveFiles::SaveFolder() + SystemFile(); }
    static void Store(const Engine::Record& record, const std::string& file) {
        ASSERT_TRUE(SaveFiles::ExportSaveData(record, file));
    }
    static ManualSave OneSlot() {
        ManualSave manual;
        auto slot = std::make_shared<SaveData>(EDay::第二天);
        slot->saveInfo->id = 4;
        manual.SetSave(slot);
        return manual;
    }
    int Logged(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    // Before the engine, whose shutdown still logs.
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    EngineTest::GameEngine engine;
    Kestrel::Game game;
    std::shared_ptr<SceneProxy> proxy = std::make_shared<SceneProxy>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

}  // namespace Zeph
