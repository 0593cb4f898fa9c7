#pragma once
// The ambient crowd: decides from the current map and time of day whether passers-by and vehicles may
// appear and how often, and sends every pooled crowd character away when the day or the weather changes.

#include <cstdint>

#include "core/util/SingletonSceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

class AIService final : public Kestrel::SingletonSceneComponent<AIService> {
public:
    // Crowds come only by day and at dusk, on the street maps.
    void SetTimeInfo();
    // Every pooled passer-by, vehicle and bird goes back to its pool.
    void DeactiveAllAi();
    // Back to its pool; an old passer-by frees its place among the old ones out.
    void DeactiveAI(Engine::SceneObject& object);

    int32_t passerbyAppearTime = 100;  // seconds between two passers-by
    bool allowPasserbyCreated = false;
    bool allowVehicleCreated = false;
    int32_t old = 0;  // old passers-by (1008, 1009) out now
};

}  // namespace Zeph
