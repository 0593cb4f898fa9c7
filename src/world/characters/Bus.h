#pragma once
// The bus (entity 1501): it carries the story on to the task it was created with once it has driven off.
// It draws in front on the main street and among the scenery elsewhere, and its engine sound fades with
// the player's distance.

#include <cstdint>

#include "world/characters/Vehicle.h"

namespace Zeph {

class Bus final : public Vehicle {
public:
    Bus() { vehicleId = EVehicleId::公交车; }

    void SetParam() override;
    void OnStart() override;

    // Accepts nextTID 2 s later, once; 0 or less accepts nothing.
    void DriveOff();

    int32_t nextTID = 0;
    bool isRunning = false;

    static const Engine::ClassInfo& StaticClass();

private:
    Engine::Routine IEAcceptNext();
};

}  // namespace Zeph
