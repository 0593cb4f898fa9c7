/*
 * Derives quality levels from memory sizes and from numbers the host reports as text. The reports
 * land in static fields that are read only when a level is asked for, so the default render
 * quality can differ before and after the CPU frequency arrives; the texture limit depends on
 * memory alone.
 */
#include "core/startup/Device.h"

#include <optional>

#include "core/startup/SystemConfig.h"
#include "engine/core/ParseInteger.h"
#include "engine/device/SystemInfo.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"

namespace Kestrel {
namespace {

int64_t DeviceMemory() {
    // Widening the first operand makes the addition 64-bit, so two large sizes do not overflow an
    // int.
    return int64_t{Engine::SystemInfo::SystemMemorySize()} + Engine::SystemInfo::GraphicsMemorySize();
}

void StoreReported(int32_t& field, const std::string& text, const std::string& logPrefix) {
    if (const std::optional<int32_t> value = Engine::ParseInteger<int32_t>(text))
        field = *value;
    else
        Engine::Log::Info(logPrefix + text);
}

}  // namespace

Renderquality Device::getRenderQualityLevle() {
    return SystemConfig::renderquality();
}

Renderquality Device::DefaultRenderQuality(int32_t cpuFreq, int64_t memory) {
    // One low value is enough for Low, so an unreported frequency of 0 gives Low whatever the
    // memory. With 2048 MB, 1800000 gives Normal and 2000001 gives High.
    if (cpuFreq <= 1500000 || memory <= 512) return Renderquality::Low;
    return cpuFreq < 2000001 ? Renderquality::Normal : Renderquality::High;
}

Renderquality Device::getAndroidDefaultRenderQuality() {
    return DefaultRenderQuality(CPUfreq_, DeviceMemory());
}

int32_t Device::TextureMipmapLimit(int64_t memory) {
    // The bound is inclusive: 1024 gives 1, 1025 gives 0.
    return memory <= 1024 ? 1 : 0;
}

void Device::setTextureQuality() {
    Engine::QualitySettings::globalTextureMipmapLimit = TextureMipmapLimit(DeviceMemory());
}

// Only a mobile host reports a battery; a desktop has none to ask, and an unanswered query counts as full.
float Device::GetBatteryLevel() {
    return 1;
}

void Device::onGetMaxCpuFreq(const std::string& freq) {
    StoreReported(CPUfreq_, freq, "cpu freq = ");
}

void Device::onGetMemory(const std::string& memory) {
    StoreReported(ProcessMem, memory, "RSSMemory_ = ");
}

}  // namespace Kestrel
