/*
 * Registers StillLife on top of StillLifeObj's description; ResetZ writes a log line and moves
 * nothing.
 */
#include "world/props/StillLife.h"

#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& StillLife::StaticClass() {
    static const auto info = Engine::ComponentClass<StillLife>("Zeph.StillLife").Base<StillLifeObj>().Build();
    return *info;
}

void StillLife::ResetZ() {
    LogOutService::Instance().LogInfo("设置到地面", Engine::LogType::Log);
}

}  // namespace Zeph
