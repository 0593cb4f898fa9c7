/*
 * Fits stored or newly made steps to a map using the configured tables. ConvertMap resolves the
 * door to a target map and entrance, writes the map into the scene step, places the player in a
 * later step and appends steps for a follower. It finds those steps by their position, so the
 * order of steps in the scene-change movies matters. The other two methods adjust a single
 * character operation by the entries for MapMgr::nowMapId.
 */
#include "story/movies/MovieConverter.h"

#include <algorithm>
#include <iterator>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// Compared with the whole movie name, so renaming either movie means changing its constant too.
constexpr const char* kWithoutMask = "e-场景切换(无遮罩)";
constexpr const char* kAsTeodra = "e-场景切换(Teodra)";
constexpr int32_t kTeodra = 3;
// Entering through these the player comes in from the right and faces left.
constexpr int32_t kFromRightEntrances[] = {2003, 2004, 3000, 3104, 3402};
// How far inside the map a border entrance puts the player, and how far behind it the follower walks.
constexpr float kBorderStep = 2.0f;
constexpr float kFollowerGap = 1.5f;

// Gives the step at the index as an Op, or null when the list is too short or the step has another
// class. Callers then skip just that patch and carry on with the rest.
template <class Op>
Op* StepAs(Engine::List<std::shared_ptr<BaseEvent>>& events, size_t index, const std::string& movieName) {
    Op* op = index < events.size() ? dynamic_cast<Op*>(events[index].get()) : nullptr;
    if (!op)
        Engine::Log::Error("MovieConverter: step " + std::to_string(index) + " of " + movieName + " is not a " +
                           Op::StaticClass().Name() + "; it is left as stored");
    return op;
}

std::shared_ptr<CharacterOperation> MainLineCharacterStep(ECharacterOperation kind, int32_t characterId) {
    auto op = std::make_shared<CharacterOperation>();
    op->type = MyEventType::角色;
    op->bools.Set(BaseEvent::kMainLine, true);
    op->eCharacterOperation = kind;
    op->characterId = characterId;
    return op;
}

// The role following the player of the map being left comes along, a step behind.
void BringFollower(Engine::List<std::shared_ptr<BaseEvent>>& events, const SVector3& at, bool fromRight,
                   float scale) {
    MapMgr* maps = GameFacade::GetMapMgr();
    const RoleCharacter* player = maps ? maps->nowPlayer.Get() : nullptr;
    // A followerId of 0 means nobody follows.
    if (!player || player->followerId == 0) return;
    const RoleCharacter* follower = maps->FoundRole(player->followerId);
    if (!follower) return;
    auto create = MainLineCharacterStep(ECharacterOperation::创建角色, player->followerId);
    create->idleType = follower->defaultIdleType;
    create->scale = scale;
    // The follower ends up between the entrance and the player. With a border entrance at x = 10
    // and no preset offset, the player stands at 12 and the follower at 10.5 when fromRight is
    // set, otherwise at 8 and 9.5.
    create->initPosition = SVector3(fromRight ? at.x - kFollowerGap : at.x + kFollowerGap, at.y, at.z);
    create->hasSetInitPosition = true;
    events.push_back(create);
    auto follow = MainLineCharacterStep(ECharacterOperation::角色跟随, player->followerId);
    follow->aimCharacterId = player->CharacterId();
    // Appended after the create step, so that the character is created before it is told to
    // follow.
    events.push_back(follow);
}

}  // namespace

void MovieConverter::ConvertMap(const std::string& movieName, Engine::List<std::shared_ptr<BaseEvent>>& events,
                                EGameMap currentMap, EGameMap doorMap, int32_t doorId) {
    // Index of the step that creates the map: 0 in the movie without a mask, 1 in the others. The
    // player's step is two further on, at 2 or 3.
    const size_t b = movieName == kWithoutMask ? 0 : 1;
    Pair target{EGameMap::None, 0};
    // Pair serves here as map and entrance, with the entrance number in characterId. A door is
    // looked up in the navigation table, and a door without a link leaves the target at None. With
    // no map loaded and door 0, doorMap is itself the destination, with entrance 0.
    if (currentMap != EGameMap::None || doorId != 0) {
        const Pair* link = ZephConfig::mapNav ? ZephConfig::mapNav->Find({doorMap, doorId}) : nullptr;
        if (link) target = *link;
    } else {
        target = {doorMap, 0};
    }
    Engine::Log::Info("判断对象 = " + std::to_string(doorId));
    const bool fromRight = std::find(std::begin(kFromRightEntrances), std::end(kFromRightEntrances),
                                     target.characterId) != std::end(kFromRightEntrances);
    if (target.mapId != EGameMap::None)
        if (auto* change = StepAs<SceneOperation>(events, b, movieName)) change->map = target.mapId;

    const RoleCameraPos* preset = ZephConfig::roleCameraPosDic.Find(target.mapId);
    // Without a preset the map change above still stands, but the player's step stays as stored
    // and no follower is added.
    if (!preset) return;
    float x = ZephConfig::FoundObjPosInMapData(target.mapId, target.characterId).x;
    if (ZephHelper::IsBorderEntrance(target.characterId)) x += fromRight ? kBorderStep : -kBorderStep;
    // The preset's x is an offset added to the entrance's position, while y and z come from the
    // preset alone. An entrance at 10 with border step 2 and preset x 0.5 gives 12.5.
    x += preset->characterPos.x;
    const SVector3 at(x, preset->characterPos.y, preset->characterPos.z);
    if (auto* player = StepAs<CharacterOperation>(events, b + 2, movieName)) {
        player->characterId = movieName == kAsTeodra ? kTeodra : preset->characterId;
        player->initPosition = at;
        player->hasSetInitPosition = true;
        player->flipX = fromRight;
        player->scale = preset->characterScale;
    }
    // Runs even when the player's step could not be patched, since it depends on the computed
    // position and not on that step.
    BringFollower(events, at, fromRight, preset->characterScale);
}

Engine::Vector3 MovieConverter::ConverCharacterPosition(CharacterOperation& operation) {
    Engine::Vector3 p = Engine::Vector3::Zero();
    if (const RoleCameraPos* preset = ZephConfig::roleCameraPosDic.Find(MapMgr::nowMapId)) {
        p = preset->characterPos;
        operation.scale = preset->characterScale;
    }
    // For an NPC the crowd's position replaces the preset's, but its scale multiplies: a preset of
    // 0.8 and a crowd scale of 0.5 give 0.4. A map with neither entry yields the zero position and
    // leaves the scale alone.
    if (ZephHelper::IsNpc(operation.characterId))
        if (const PassersbyPos* crowd = ZephConfig::passersbyDic.Find(MapMgr::nowMapId)) {
            p = crowd->position;
            operation.scale *= crowd->scale;
        }
    return p;
}

void MovieConverter::ConverPassersbyTransform(CharacterOperation& operation) {
    const PassersbyPos* crowd = ZephConfig::passersbyDic.Find(MapMgr::nowMapId);
    if (!crowd) return;
    // Call this once per operation: position and speed build on their current values. With a crowd
    // x of 5, an initial x of 3 becomes 8, and a second call would make it 13. The scale is simply
    // replaced.
    operation.initPosition = SVector3(operation.initPosition.V3() + crowd->position);
    operation.scale = crowd->scale;
    operation.hasSetInitPosition = true;
    operation.moveSpeed *= crowd->speedRatio;
}

}  // namespace Zeph
