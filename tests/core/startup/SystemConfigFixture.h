#pragma once
// The configuration fixture with the framework settings, the device facts and the engine's quality
// settings put back to their defaults afterwards, and a settings text writer.

#include <string>

#include "core/startup/Device.h"
#include "core/startup/SystemConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "engine/render/QualitySettings.h"

namespace CoreTest {

class SystemConfigTest : public ConfigTest {
protected:
    ~SystemConfigTest() override {
        using Kestrel::SystemConfig;
        SystemConfig::soundSwich_ = true;
        SystemConfig::musicSwith_ = true;
        SystemConfig::netPlayerShowSwith_ = true;
        SystemConfig::renderquality_ = Kestrel::Renderquality::Normal;
        SystemConfig::_callbackSound = nullptr;
        SystemConfig::_callbackMusic = nullptr;
        SystemConfig::_callbackNetPlayer = nullptr;
        SystemConfig::configs_.clear();
        SystemConfig::ServerEnv = "prd";
        Kestrel::Device::CPUfreq_ = 0;
        Kestrel::Device::ProcessMem = 0;
        Engine::QualitySettings::globalTextureMipmapLimit = 0;
        Engine::QualitySettings::anisotropicFiltering = Engine::AnisotropicFiltering::Disable;
    }

    // A packaged settings text, "Config/SysConf" unless named otherwise.
    void WriteSettings(const std::string& text, const std::string& name = "Config/SysConf") const {
        WriteAsset(name, {text.begin(), text.end()});
    }
    Engine::Preferences& Prefs() { return engine.GetRuntime().GetPrefs(); }
};

}  // namespace CoreTest
