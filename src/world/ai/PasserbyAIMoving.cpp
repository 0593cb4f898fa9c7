/*
 * Takes a passer-by along the walk stored in its characterOperation. The role does the level
 * walking, while each update checks the map edge and adds the slope movement. Past the edge ahead
 * it goes idle and returns to the pool through AIService; without an operation the update does
 * neither.
 */
#include "world/ai/PasserbyAIMoving.h"

#include "engine/time/Time.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/ai/AIService.h"
#include "world/ai/MapEdges.h"
#include "world/characters/Passerby.h"

namespace Zeph {

namespace {

constexpr float kOldRate = 0.08f;
constexpr float kSlopeShare = 0.2f;  // of the walking speed that a slope adds along x, and of the rise
struct Slope {
    float from, to, rise;
};
// The main street's two slopes: up, then down again.
constexpr Slope kSlopes[] = {{36.5f, 39.5f, 1}, {53.8f, 56.8f, -1}};

bool IsOld(int32_t id) {
    return id == 1008 || id == 1009;
}

}  // namespace

PasserbyAIMoving::PasserbyAIMoving(RoleCharacter& role) : AIMoving(role) {
    const MapEdges edges = CurrentMapEdges();
    minX = edges.minX;
    maxX = edges.maxX;
    if (IsOld(role.CharacterId())) moveSpeedRate = kOldRate;
}

void PasserbyAIMoving::OnStart() {
    AIMoving::OnStart();
    const auto* passerby = dynamic_cast<const Passerby*>(&aiRole);
    // Shared with the Passerby, not copied, so a change of direction made in PasserbyAIStay
    // applies here too.
    operation = passerby ? passerby->characterOperation : nullptr;
    if (operation) aiRole.StartMoving(*operation);
}

void PasserbyAIMoving::MyUpdate() {
    AIMoving::MyUpdate();
    if (!operation) return;
    const float x = aiRole.GetTransform().Position().x;
    const float speed = operation->moveSpeed;
    // Only the edge ahead counts, so a walker that starts beyond the edge behind it is not taken
    // away.
    if ((speed > 0 && x > maxX) || (speed < 0 && x < minX)) {
        aiRole.StartIdle(EIdleType::None);
        AIService::Instance().DeactiveAI(aiRole.GetSceneObject());
    }
    if (MapMgr::nowMapId != EGameMap::主街道 || !aiRole.modelParent) return;
    // k keeps the sign of the model's x scale: with a negative scale a climbing slope becomes a
    // descending one.
    const float k = aiRole.modelParent->LocalScale().x * kSlopeShare;
    const float dt = Engine::Time::DeltaTime();
    // At speed 2 and scale 1 a slope adds 0.4 units/s along x and 0.2 units/s of rise, or 0.016
    // for an old passer-by.
    for (const Slope& slope : kSlopes)
        if (x >= slope.from && x <= slope.to)
            aiRole.Move({speed * kSlopeShare * dt, slope.rise * k * moveSpeedRate * dt, 0});
}

}  // namespace Zeph
