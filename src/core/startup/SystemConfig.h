#pragma once
// The framework's own settings: the player's sound, music, other-player and render-quality switches, kept
// in the engine's preferences, and name/value settings from the build's text "Config/SysConf". Static for
// the whole run, with working defaults before init; main thread.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/startup/Renderquality.h"

namespace Kestrel {

using callbackSystemConfig = std::function<void()>;
// Name/value settings, looked up by any text.
using ConfigMap = std::map<std::string, std::string, std::less<>>;

class SystemConfig {
public:
    SystemConfig() = delete;

    // A settings text holds a few lines; one far larger is not a settings text and is refused unread.
    static constexpr size_t kMaxSettingsText = size_t{1} << 20;

    static inline bool soundSwich_ = true;
    static inline bool musicSwith_ = true;
    static inline bool netPlayerShowSwith_ = true;
    static inline Renderquality renderquality_ = Renderquality::Normal;
    static inline callbackSystemConfig _callbackSound;
    static inline callbackSystemConfig _callbackMusic;
    static inline callbackSystemConfig _callbackNetPlayer;
    static inline ConfigMap configs_;
    static inline std::string ServerEnv = "prd";

    static bool soundSwich() { return soundSwich_; }
    // Each setter stores the switch, then calls its callback, then writes the preference.
    static void soundSwich(bool on);
    static bool musicSwich() { return musicSwith_; }
    static void musicSwich(bool on);
    static Renderquality renderquality() { return renderquality_; }
    // Stores the level, writes the preference, then sets the filtering for it.
    static void renderquality(Renderquality level);
    // Anisotropic filtering on for High and VeryHigh, off for any other level.
    static void setAnisotropicFilter();
    static bool IsNeedSaveMemory();
    static bool isUserSetRenderQuality();

    // The switches from the preferences (a missing switch is stored as on), the level when stored, the
    // settings text, and ServerEnv from it. Calls no callback and leaves the filtering alone.
    static void init();
    // Reads "Config/SysConf", or "Config/SysConfEditor" when that cannot be read, into configs_. A text
    // that cannot be used is logged and changes nothing; a name given twice keeps its first value.
    static void loadConf();
    // Empty for a name the settings do not hold.
    static std::string getConfig(std::string_view name);
};

}  // namespace Kestrel
