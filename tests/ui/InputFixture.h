#pragma once
// The game's input readers on a headless engine: a connected gamepad, devices scripted before each
// frame, keyboard and mouse the active device at the start, and every change of the active device
// counted. The readers' and the device switch's static state is put back afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/startup/ZephConfig.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"

namespace Zeph {

using Script = std::function<void(Engine::ScriptedInput&)>;

class InputFixture : public ::testing::Test {
protected:
    InputFixture() {
        Devices().ConnectGamepad("pad");
        engine->Step();
        ZephConfig::ActiveHandler(false);
        changedToken = ZephConfig::onHandlerChanged.Add([this] { ++changes; });
    }
    ~InputFixture() override {
        ZephConfig::onHandlerChanged.Remove(changedToken);
        for (auto* table :
             {&InputService::keyMapHandlerInputDownDic, &InputService::keyMapHandlerInputKeepDic,
              &InputService::keyMapKBInputDownDic, &InputService::keyMapKBInputKeepDic,
              &InputService::keyMapTouchInputDownDic, &InputService::keyMapTouchInputKeepDic})
            table->clear();
        HandleInput::isLTOn = false;
        HandleInput::isRTOn = false;
        ZephConfig::handlerActive = false;
        ZephConfig::kbMouseActive = false;
        ZephConfig::setupConfig.reset();
        ZephConfig::loadedSave = false;
        ZephConfig::loadedUI = false;
    }

    Engine::ScriptedInput& Devices() { return engine->Platform().Script(); }
    Engine::Input& Input() { return engine->GetRuntime().GetInput(); }
    // One frame, after `script` acted on the devices.
    void Frame(const Script& script = {}) {
        if (script) script(Devices());
        engine->Step();
    }
    static void Mobile() {
        auto setup = std::make_shared<SetupConfig>();
        setup->mobileMode = true;
        ZephConfig::setupConfig = setup;
    }
    bool CursorVisible() { return Input().Cursor().visible; }

    int changes = 0;
    int changedToken = 0;
    // Holds assets/ for the tests that open panels.
    Engine::TempFolder package;
    EngineTest::GameEngine engine{1.0f / 60.0f, package.Path().string()};
};

}  // namespace Zeph
