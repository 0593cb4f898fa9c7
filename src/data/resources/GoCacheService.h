#pragma once
// The pools of the scene objects that come and go often: the crowd, the vehicles, the bird, the speech
// bubble and the progress indicator. Created on first use; main thread only.

#include <array>
#include <cstdint>

#include "core/util/SingletonSceneComponent.h"
#include "data/resources/ECacheFolder.h"
#include "data/resources/GoCache.h"
#include "data/resources/GoCacheBubbleDialog.h"
#include "data/resources/GoCacheCharacters.h"
#include "data/resources/GoCacheOperationProgress.h"

namespace Zeph {

class GoCacheService final : public Kestrel::SingletonSceneComponent<GoCacheService> {
public:
    // A take from the pool of an NPC or vehicle id; null for an id no pool serves.
    Engine::SceneObject* GetCharacter(int32_t characterId);
    Engine::SceneObject* OperationProgress() { return operationProgress.GetGo(); }
    Engine::SceneObject* BubbleDialog() { return bubbleDialog.GetGo(); }
    // Loads the two templates the game scene needs at hand.
    void InitCacheTemplate();
    // Destroys every pool's copies.
    void Clear();
    // Frees the copies of the character, vehicle and bird pools.
    void DeactiveAllCharacter();
    // The pool root (ZephMain::goParent), or its descendant named after the folder, made when missing.
    Engine::Transform* GetCacheParent(ECacheFolder folder);

    GoCacheOperationProgress operationProgress;
    GoCacheBubbleDialog bubbleDialog;
    GoCacheStudentBoy1 studentBoy1;
    GoCacheStudentBoy2 studentBoy2;
    GoCacheStudentBoy3 studentBoy3;
    GoCacheStudentGirl1 studentGirl1;
    GoCacheStudentGirl2 studentGirl2;
    GoCacheStudentGirl3 studentGirl3;
    GoCacheUncle uncle;
    GoCacheAunt aunt;
    GoCacheOldMan oldMan;
    GoCacheOldWoman oldWoman;
    GoCacheBus bus;
    GoCacheMotocycle motocycle;
    GoCacheCar car;
    GoCacheTruck truck;
    GoCacheBird bird;

private:
    static constexpr size_t kPools = 17;
    // In field order; the first two are not characters.
    std::array<GoCache*, kPools> Pools();
    GoCache* CharacterPool(int32_t characterId);
};

}  // namespace Zeph
