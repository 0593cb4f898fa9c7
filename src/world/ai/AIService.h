#pragma once
// The ambient crowd: decides from the current map and time of day whether passers-by and vehicles may
// appear and how often, and sends every pooled crowd character away when the day or the weather changes.

#include <cstdint>

#include "core/util/SingletonSceneComponent.h"

namespace Zeph {

class AIService final : public Kestrel::SingletonSceneComponent<AIService> {
public:
    // Crowds come only by day and at dusk, on the street maps.
    void SetTimeInfo();
    // Every pooled passer-by, vehicle and bird goes back to its pool.
    void DeactiveAllAi();

    int32_t passerbyAppearTime = 100;  // seconds between two passers-by
    bool allowPasserbyCreated = false;
    bool allowVehicleCreated = false;
};

}  // namespace Zeph
