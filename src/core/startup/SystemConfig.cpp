/*
 * Keeps the player's switches and the build's name/value settings in static fields, and ties the
 * switches to the engine's preferences. At start-up init fills the fields from the preferences,
 * then loads the settings text into configs_ and looks ServerEnv up there. Later changes go
 * through the setters, which update the field first and then write the preference, so a failed
 * write costs the stored value but not the running one.
 */
#include "core/startup/SystemConfig.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/startup/Device.h"
#include "core/util/KSUtils.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/xml/XmlDocument.h"

namespace Kestrel {
namespace {

// Stored preferences are found by these exact texts. With another spelling the player's saved
// switches would not be found and would read as on again.
constexpr std::string_view kSoundKey = "SoundSwich";
constexpr std::string_view kMusicKey = "MusicSwich";
constexpr std::string_view kNetPlayerKey = "NetPlayerShowSwich";
constexpr std::string_view kRenderQualityKey = "Renderquality";
constexpr std::string_view kSettingsTexts[] = {"Config/SysConf", "Config/SysConfEditor"};

Engine::Preferences& Prefs() {
    return Engine::Runtime::Get().GetPrefs();
}

// The value holds for this session even when the file cannot be written.
void Store(std::string_view key, int32_t value) {
    if (auto stored = Prefs().SetInt(key, value); !stored) Engine::Log::Warning(stored.error());
}

bool ReadSwitch(std::string_view key) {
    // A stored integer other than 1 means off, so 0 and 2 both give false. A missing key is
    // written as 1 below, so the next start finds it.
    if (Prefs().HasKey(key)) return Prefs().GetInt(key) == 1;
    Store(key, 1);
    return true;
}

// The settings of one text, or none when it cannot be used.
std::optional<ConfigMap> ReadSettings(std::string_view name, const std::vector<uint8_t>& bytes) {
    const std::string where(name);
    // Checked before parsing, so an oversized text costs no parse. The limit is 1 << 20, which is
    // 1048576 bytes; a text of exactly that size still passes.
    if (bytes.size() > SystemConfig::kMaxSettingsText) {
        Engine::Log::Warning(where + ": " + std::to_string(bytes.size()) + " bytes, more than the " +
                             std::to_string(SystemConfig::kMaxSettingsText) +
                             " a settings text may hold; ignored");
        return std::nullopt;
    }
    const auto document =
        Engine::XmlDocument::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!document) {
        Engine::Log::Warning(where + ": " + document.error() + "; ignored");
        return std::nullopt;
    }
    ConfigMap settings;
    for (const Engine::XmlElement& element : document->Root().Children()) {
        // An element without a name is kept under the empty key, and one without a val gets an
        // empty value. Both texts are copied, so the map does not depend on the document, which
        // ends with this function.
        std::string key(element.Attribute("name").value_or(""));
        std::string val(element.Attribute("val").value_or(""));
        // The warning takes the name from the entry already in the map, because key has been
        // passed on with std::move.
        if (auto [at, added] = settings.try_emplace(std::move(key), std::move(val)); !added)
            Engine::Log::Warning(where + ": the setting '" + at->first +
                                 "' is given twice; the first value stays");
    }
    return settings;
}

}  // namespace

void SystemConfig::soundSwich(bool on) {
    soundSwich_ = on;
    // The callback runs even when the value did not change. It sees the new switch in the field,
    // while the preference still holds the old one.
    if (_callbackSound) _callbackSound();
    Store(kSoundKey, on ? 1 : 0);
}

void SystemConfig::musicSwich(bool on) {
    musicSwith_ = on;
    if (_callbackMusic) _callbackMusic();
    Store(kMusicKey, on ? 1 : 0);
}

void SystemConfig::renderquality(Renderquality level) {
    renderquality_ = level;
    Store(kRenderQualityKey, static_cast<int32_t>(level));
    // Must follow the assignment above, as the filtering is worked out from renderquality_ and not
    // from an argument.
    setAnisotropicFilter();
}

void SystemConfig::setAnisotropicFilter() {
    const bool fine = renderquality_ == Renderquality::High || renderquality_ == Renderquality::VeryHigh;
    Engine::QualitySettings::anisotropicFiltering =
        fine ? Engine::AnisotropicFiltering::Enable : Engine::AnisotropicFiltering::Disable;
}

bool SystemConfig::IsNeedSaveMemory() {
    return Device::_isMemoryNotMuch;
}

bool SystemConfig::isUserSetRenderQuality() {
    // Unlike the switches, a missing level is not stored by init, so the key's presence shows that
    // a level was once set through renderquality.
    return Prefs().HasKey(kRenderQualityKey);
}

void SystemConfig::init() {
    soundSwich_ = ReadSwitch(kSoundKey);
    musicSwith_ = ReadSwitch(kMusicKey);
    netPlayerShowSwith_ = ReadSwitch(kNetPlayerKey);
    // A stored level is taken as it is, even outside the known levels; a value stored as text keeps the
    // level.
    if (Prefs().HasKey(kRenderQualityKey))
        renderquality_ = static_cast<Renderquality>(
            Prefs().GetInt(kRenderQualityKey, static_cast<int32_t>(renderquality_)));
    // Has to come before the lookup below, which searches the map this call fills.
    loadConf();
    ServerEnv = getConfig("ServerEnv");
}

void SystemConfig::loadConf() {
    for (const std::string_view name : kSettingsTexts) {
        auto bytes = Engine::Runtime::Get().GetUrls().Read(KSUtils::getPackagedAssetsPath(name));
        if (!bytes) {
            Engine::Log::Info(std::string(name) + ": " + bytes.error());
            continue;
        }
        // The text's values replace those of an earlier read; names it lacks keep theirs.
        if (auto settings = ReadSettings(name, *bytes))
            for (auto& [key, val] : *settings) configs_.insert_or_assign(key, std::move(val));
        // Reached once a text could be read, even if ReadSettings then refused it. The second name
        // is therefore a fallback for a failed read, not for a damaged text.
        return;
    }
}

std::string SystemConfig::getConfig(std::string_view name) {
    const auto found = configs_.find(name);
    return found == configs_.end() ? std::string() : found->second;
}

}  // namespace Kestrel
