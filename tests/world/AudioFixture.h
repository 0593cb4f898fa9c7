#pragma once
// The game booted on the packaged sample data until its tables and saves are loaded, then stepped in
// frames of 0.1 s (whole milliseconds, so the game loop passes them on unchanged), with the debug lines
// of the audio system in the recorded log.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/loop/BootObjects.h"
#include "core/loop/ZephMain.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableFixture.h"
#include "world/AudioSystem.h"

namespace WorldTest {

class AudioFixture : public DataTest::TableFixture {
protected:
    static constexpr float kFrame = 0.1f;

    AudioFixture() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        Zeph::ZephConfig::logDebug = true;
        Zeph::CreateBootObjects(engine->GetWorld());
        booted = engine->StepUntil(
            [] { return Zeph::ZephConfig::loadedTable && Zeph::ZephConfig::loadedSave; }, 120);
        engine->Platform().SetFrameTime(kFrame);
    }
    ~AudioFixture() override {
        using Zeph::ZephConfig;
        ZephConfig::logDebug = false;
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        Zeph::TimerService::IsPause = false;
    }
    void SetUp() override { ASSERT_TRUE(booted) << "the sample package did not load"; }

    static Zeph::AudioSystem& Audio() { return Zeph::AudioSystem::Get(); }
    static Zeph::SystemSave& Settings() { return Zeph::SaveService::SystemSave(); }
    static Engine::Transform& Root() { return *Zeph::ZephMain::audioParent; }

    void Run(double seconds) { engine->Step(static_cast<int>(std::lround(seconds / kFrame))); }
    size_t Voices() { return engine->Platform().Silent().VoiceCount(); }
    // The volume of the known music piece of that id; -1 when there is none.
    float BgmVolume(uint32_t id) const {
        const auto info = Audio().GetBgm(id);
        return info && info->source ? info->source->Volume() : -1.0f;
    }
    bool BgmPlays(uint32_t id) const {
        const auto info = Audio().GetBgm(id);
        return info && info->source && info->source->IsPlaying();
    }
    bool Logged(const std::string& text) const {
        return Logged(text, Engine::LogType::Log) + Logged(text, Engine::LogType::Warning) > 0;
    }
    using TableFixture::Logged;

    bool booted = false;
};

}  // namespace WorldTest
