#pragma once
// The device's facts as the host reports them, and the quality levels derived from them. A scene
// component because the host's reports arrive as calls on it; every fact is static and lasts the whole
// run. Main thread.

#include <cstdint>
#include <string>

#include "core/startup/Renderquality.h"
#include "engine/scene/Component.h"

namespace Kestrel {

class Device : public Engine::Component {
public:
    // Both 0 until the host reports them.
    static inline int32_t CPUfreq_ = 0;
    static inline int32_t ProcessMem = 0;
    static inline bool _isMemoryNotMuch = false;

    // The framework setting: SystemConfig::renderquality().
    static Renderquality getRenderQualityLevle();
    // From the host's CPU frequency and the machine's system plus graphics memory.
    static Renderquality getAndroidDefaultRenderQuality();
    // Halves every texture's resolution on a machine with little memory.
    static void setTextureQuality();
    // 0 to 1.
    static float GetBatteryLevel();
    static void collectInfo() {}
    static void collectRenderInfo() {}

    // Host callbacks with a decimal number; a text that is not one is logged and changes nothing.
    void onGetMaxCpuFreq(const std::string& freq);
    void onGetMemory(const std::string& memory);

    // The rules of the defaults above, for a CPU frequency and a memory in MB (system plus graphics).
    static Renderquality DefaultRenderQuality(int32_t cpuFreq, int64_t memory);
    static int32_t TextureMipmapLimit(int64_t memory);
};

}  // namespace Kestrel
