#pragma once
// The ambient crowd: decides from the current map and time of day whether passers-by and vehicles may
// appear and how often, sends them in from the pools on two one-second loops, and sends every pooled
// crowd character away when the day or the weather changes.

#include <cstdint>
#include <set>

#include "core/util/SingletonSceneComponent.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

class AIService final : public Kestrel::SingletonSceneComponent<AIService> {
public:
    // For the current map: its spawn edges, its crowd and both loops; nothing on a map without a range.
    void StartRunning();
    // No one else is taken from the pools but the bus, and everyone out goes back.
    void StopRunning();
    // Crowds come only by day and at dusk, on the street maps.
    void SetTimeInfo();
    // Every pooled passer-by, vehicle and bird goes back to its pool.
    void DeactiveAllAi();
    // The pooled character of that id, activated; none while the service is stopped, except the bus.
    Engine::SceneObject* GetAiFromCache(int32_t characterId);
    // Back to its pool; an old passer-by frees its place among the old ones out.
    void DeactiveAI(Engine::SceneObject& object);
    // One passer-by walking in from either edge.
    void CreatePasserby();
    // One vehicle driving in from the right edge.
    void VehicleIn(int32_t vehicleId);

    Engine::Routine PasserbyMgr();
    Engine::Routine VehicleMgr();

    int32_t passerbyAppearTime = 100;          // seconds between two passers-by
    Engine::Ref<Engine::SceneObject> busStop;  // map 1's bus stop, when the map has one
    float min = 0;                             // spawn and removal edges: 10 past the map range's ends
    float max = 0;
    float busStopTime = 30;                   // seconds between two looks for a waiting passenger
    Engine::Ref<Engine::SceneObject> Oskarn;  // map 3's story character, standing idle
    bool allowPasserbyCreated = false;
    bool allowVehicleCreated = false;
    int32_t old = 0;  // old passers-by (1008, 1009) out now
    bool runningFlag = true;

private:
    // Someone waits at the bus stop now and then, never popping up in sight.
    void WaitingPassenger();
    bool BusStopInView() const;

    Engine::RoutineHandle passerbyLoop_;
    Engine::RoutineHandle vehicleLoop_;
    // Ids whose pool could not make a character on this map: asked and logged once per map.
    std::set<int32_t> refused_;
};

}  // namespace Zeph
