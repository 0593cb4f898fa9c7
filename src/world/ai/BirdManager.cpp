/*
 * Brings in at most one bird per manager. The first frame with a valid map settles the matter, and
 * later frames return at once. If weather and story line allow it, a bird is taken from the
 * character pool, tied to this manager and activated; through that link its behaviours read their
 * perches, chirp volume and peck limit from here.
 */
#include "world/ai/BirdManager.h"

#include "core/loop/Game.h"
#include "data/resources/GoCacheService.h"
#include "data/saves/SceneProxy.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "story/maps/MapMgr.h"
#include "world/characters/Bird.h"

namespace Zeph {

namespace {

constexpr int32_t kBird = static_cast<int32_t>(ENpcId::鸟);

// Without a game, a proxy or save data the answer is false, so the bird may still come.
bool OnOtherStoryLine() {
    Kestrel::Game* game = Kestrel::Game::Get();
    const auto proxy = game ? game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME) : nullptr;
    return proxy && proxy->saveData && proxy->saveData->otherStoryLine;
}

}  // namespace

const Engine::ClassInfo& BirdManager::StaticClass() {
    static const auto info = Engine::ComponentClass<BirdManager>("Zeph.BirdManager")
                                 .Field<&BirdManager::weather>("weather")
                                 .Field<&BirdManager::birdScale>("birdScale")
                                 .Field<&BirdManager::volumeRate>("volumeRate")
                                 .Field<&BirdManager::sortOrderOffset>("sortOrderOffset")
                                 .Field<&BirdManager::aiIdleCountMax>("aiIdleCountMax")
                                 .Field<&BirdManager::upPosArr>("upPosArr")
                                 .Field<&BirdManager::downPosArr>("downPosArr")
                                 .Field<&BirdManager::birthPos>("birthPos")
                                 .Build();
    return *info;
}

void BirdManager::OnFrame() {
    if (generateFlag || !MapMgr::MapIsValid) return;
    // Set before the tests, so a refusal or a failed pool request also counts as decided and is
    // not repeated, or logged, every frame.
    generateFlag = true;
    if (MapMgr::weatherCur != weather || OnOtherStoryLine()) return;
    Engine::SceneObject* go = GoCacheService::Instance().GetCharacter(kBird);
    Bird* bird = go ? go->GetComponent<Bird>() : nullptr;
    if (!bird) {
        Engine::Log::Error("BirdManager: the bird's pool makes no bird");
        return;
    }
    // The link and the sort offset are in place before activation, so code that runs on activation
    // can already use them.
    bird->birdManager = this;
    bird->sortOrderOffset = sortOrderOffset;
    go->SetActive(true);
    Engine::Transform& transform = go->GetTransform();
    // Writes the whole scale anew, which also clears the negative x that BirdAIMoving may have
    // left on a reused bird.
    transform.SetLocalScale(Engine::Vector3(1, 1, 1) * birdScale);
    // Without a birthPos the bird stays where it was when it came from the pool.
    if (const Engine::Transform* birth = birthPos.Get()) transform.SetPosition(birth->Position());
}

}  // namespace Zeph
