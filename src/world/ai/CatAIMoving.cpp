/*
 * Builds a timed walk of random length and direction and hands it to the role, which does the
 * walking; the update only times the stroll and then switches to staying.
 */
#include "world/ai/CatAIMoving.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/ai/MapEdges.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {
constexpr float kSpeed = 1.5f;
constexpr int32_t kCat = 11;
}  // namespace

CatAIMoving::CatAIMoving(RoleCharacter& role) : AIMoving(role) {
    // Read once, so the edges are those of the map current when the behaviour is made.
    const MapEdges edges = CurrentMapEdges();
    minX = edges.minX;
    maxX = edges.maxX;
}

void CatAIMoving::OnStart() {
    AIMoving::OnStart();
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    moveTime = static_cast<float>(random.Range(5, 10));
    const bool right = random.Range(0, 100) > 50;
    float speed = right ? kSpeed : -kSpeed;
    // At x = 5 with maxX 10, 9 s to the right would end at 5 + 1.5 * 9 = 18.5, so the cat walks
    // left instead.
    const float end = aiRole.GetTransform().Position().x + speed * moveTime;
    if ((right && end > maxX) || (!right && end < minX)) speed = -speed;
    auto walk = std::make_shared<CharacterOperation>();
    walk->walkType = EWalkType::前进;
    walk->characterId = kCat;
    walk->eCharacterOperation = ECharacterOperation::走路;
    walk->moveTime = walk->RunTime = moveTime;
    walk->moveSpeed = speed;
    aiRole.StartMoving(*walk);
}

void CatAIMoving::MyUpdate() {
    AIMoving::MyUpdate();
    if (timeCount > moveTime) {
        timeCount = 0;
        SwitchBehaviour(EAIState::停留);
    }
}

}  // namespace Zeph
