#pragma once
// The bus (entity 1501): it carries the story on to the task it was created with once it has driven off
// from its stop; its AI does the driving. It draws in front on the main street and among the scenery
// elsewhere, and its engine sound fades with the player's distance.

#include <cstdint>

#include "world/characters/Vehicle.h"

namespace Zeph {

class Bus final : public Vehicle {
public:
    Bus() { vehicleId = EVehicleId::公交车; }

    void SetParam() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void InitAI() override;

    int32_t nextTID = 0;  // the task accepted as the bus leaves its stop; 0 or less: none
    bool isRunning = false;

    static const Engine::ClassInfo& StaticClass();

private:
    void TakeMapLayer();

    bool mapLayerHeld_ = false;
};

}  // namespace Zeph
