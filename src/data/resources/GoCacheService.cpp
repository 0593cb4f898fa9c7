/*
 * Routes requests for pooled objects to the right member pool and runs the operations that cover
 * many pools at once. A character take goes from id to pool through CharacterPool and then to that
 * pool's GetGo, while Clear and DeactiveAllCharacter walk the array from Pools. GetCacheParent
 * supplies the scene node that a folder's copies hang under.
 */
#include "data/resources/GoCacheService.h"

#include <string>
#include <string_view>

#include "core/Enums.h"
#include "core/loop/ZephMain.h"
#include "core/util/ZephHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zeph {

namespace {

// Scoped enums do not convert to int by themselves; constexpr lets the result serve as a case
// label.
template <class E>
constexpr int32_t Id(E id) {
    return static_cast<int32_t>(id);
}

}  // namespace

// The order matters to DeactiveAllCharacter, which skips by index. A pool added to the class must
// be added here and counted in kPools: with too few entries the array ends in null pointers, which
// the loops would dereference.
std::array<GoCache*, GoCacheService::kPools> GoCacheService::Pools() {
    return {&operationProgress,
            &bubbleDialog,
            &studentBoy1,
            &studentBoy2,
            &studentBoy3,
            &studentGirl1,
            &studentGirl2,
            &studentGirl3,
            &uncle,
            &aunt,
            &oldMan,
            &oldWoman,
            &bus,
            &motocycle,
            &car,
            &truck,
            &bird};
}

// NPC and vehicle ids share one switch, so the values listed from the two enums must not overlap;
// a duplicate case label does not compile.
GoCache* GoCacheService::CharacterPool(int32_t characterId) {
    switch (characterId) {
        case Id(ENpcId::男学生1):
            return &studentBoy1;
        case Id(ENpcId::男学生2):
            return &studentBoy2;
        case Id(ENpcId::男学生3):
            return &studentBoy3;
        case Id(ENpcId::女学生1):
            return &studentGirl1;
        case Id(ENpcId::女学生2):
            return &studentGirl2;
        case Id(ENpcId::女学生3):
            return &studentGirl3;
        case Id(ENpcId::大叔):
            return &uncle;
        case Id(ENpcId::大妈):
            return &aunt;
        case Id(ENpcId::老头):
            return &oldMan;
        case Id(ENpcId::老太):
            return &oldWoman;
        case Id(ENpcId::鸟):
            return &bird;
        case Id(EVehicleId::公交车):
            return &bus;
        case Id(EVehicleId::摩的):
            return &motocycle;
        case Id(EVehicleId::轿车):
            return &car;
        case Id(EVehicleId::货车):
            return &truck;
        default:
            return nullptr;
    }
}

Engine::SceneObject* GoCacheService::GetCharacter(int32_t characterId) {
    GoCache* pool = CharacterPool(characterId);
    return pool ? pool->GetGo() : nullptr;
}

void GoCacheService::InitCacheTemplate() {
    operationProgress.CreateTemplate();
    bubbleDialog.CreateTemplate();
}

void GoCacheService::Clear() {
    for (GoCache* pool : Pools()) pool->Clear();
}

void GoCacheService::DeactiveAllCharacter() {
    const auto pools = Pools();
    // Indices 0 and 1 are the progress indicator and the speech bubble, which stay as they are; 2
    // to 16 are the characters, vehicles and bird.
    for (size_t i = 2; i < pools.size(); ++i) pools[i]->Deactive();
}

Engine::Transform* GoCacheService::GetCacheParent(ECacheFolder folder) {
    Engine::Transform* root = ZephMain::goParent.Get();
    if (folder == ECacheFolder::None) return root;
    const std::string name = NameOf(folder);
    // Looking the node up by name lets pools with the same folder share one parent.
    if (root)
        if (Engine::Transform* found = ZephHelper::FindChildNode(root, name)) return found;
    return &GetSceneObject().GetWorld().CreateObject(name, root).GetTransform();
}

}  // namespace Zeph
