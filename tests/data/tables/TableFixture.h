#pragma once
// A headless game runtime with an empty table registry and a record of the engine log, for the tests of
// the tables and the texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "support/ConsoleCapture.h"

namespace DataTest {

class TableFixture : public ::testing::Test {
public:
    template <class T>
    static std::shared_ptr<T> Row(uint32_t id) {
        auto row = std::make_shared<T>();
        row->id = id;
        return row;
    }

protected:
    // `applicationData`: the folder holding assets/, none by default.
    explicit TableFixture(std::string applicationData = {})
        : engine(1.0f / 60.0f, std::move(applicationData)) {
        Reset();
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
    }
    ~TableFixture() override { Reset(); }

    static void Reset() {
        Kestrel::ConfigDataManager::ResetForTest();
        Zeph::TableService::ResetForTest();
        Zeph::ZephConfig::loadedTable = Zeph::ZephConfig::loadedLocalization = false;
    }

    template <class T>
    static void Register(const std::vector<std::shared_ptr<T>>& rows) {
        ASSERT_TRUE(Kestrel::ConfigDataManager::addConfigData(
            T::StaticClass(), Kestrel::ConfigDataManager::Records(rows.begin(), rows.end())));
    }

    // How often the engine log got exactly this entry.
    int Logged(const std::string& text, Engine::LogType type) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const auto& e) { return e.text == text && e.type == type; }));
    }

    // Before the engine, whose shutdown still logs.
    std::vector<Engine::LogEntry> log;
    EngineTest::GameEngine engine;
};

}  // namespace DataTest
