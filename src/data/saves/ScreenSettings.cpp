/*
 * Turns the stored mode and size into platform calls, each on its own: a size that does not parse
 * still lets the mode through, and the reverse.
 */
#include "data/saves/ScreenSettings.h"

#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "data/saves/SystemSave.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

std::optional<Engine::WindowMode> WindowModeOf(EWindowMode mode) {
    switch (mode) {
        case EWindowMode::全屏模式:
            return Engine::WindowMode::FullScreen;
        case EWindowMode::窗口模式:
            return Engine::WindowMode::Windowed;
        case EWindowMode::无边框窗口模式:
            return Engine::WindowMode::Borderless;
    }
    // The switch has no default, so a stored number outside the three modes ends up here.
    return std::nullopt;
}

void ApplyScreen(const SystemSave& save, Engine::Platform& platform) {
    if (const auto size = ZephHelper::ParseWindowSize(save.windowSize))
        platform.SetWindowSize({(*size)[0], (*size)[1]});
    if (const auto mode = WindowModeOf(save.windowMode)) platform.SetWindowMode(*mode);
}

void SaveService::SetScreen() {
    ApplyScreen(*systemSave, Engine::Runtime::Get().GetPlatform());
}

}  // namespace Zeph
