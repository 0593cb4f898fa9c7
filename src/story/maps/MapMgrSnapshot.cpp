// Snapshots of the current map for the saves, and the movie that rebuilds one.

#include <utility>
#include <vector>

#include "data/saves/TempMapData.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"  // SceneTriggerEvent reads its icon inline
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "world/AudioSystem.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/ObjectCharacter.h"
#include "world/characters/Passerby.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// SaveMapData leaves this character id out of the role list, so a rebuilt map gets no creation
// step for it from the snapshot.
constexpr int32_t kBird = 1101;
// Of the camera's current effects, this is the one kind a snapshot keeps. SaveMapData and
// RestoreMap both filter by it, so a further kind has to be let through in both.
constexpr auto kRainEffect = static_cast<ECameraEffect>(18);
// Lengths of the rebuilding movie: the fade in or the bare map change, each role's creation, the fade out.
constexpr float kMaskedStart = 0.65f;
constexpr float kUnmaskedStart = 0.15f;
constexpr float kPerRole = 0.1f;
constexpr float kFadeOut = 0.5f;

using Steps = std::vector<std::shared_ptr<BaseEvent>>;

// Gives every step built through it its event type and the main-line flag; the three helpers below
// add only what is particular to their kind of step.
template <class Op>
std::shared_ptr<Op> MainLine(MyEventType type) {
    auto op = std::make_shared<Op>();
    op->type = type;
    op->bools.Set(BaseEvent::kMainLine, true);
    return op;
}

std::shared_ptr<CameraOperation> CameraStep(ECameraOperation kind) {
    auto op = MainLine<CameraOperation>(MyEventType::相机);
    op->eCameraOperation = kind;
    return op;
}

std::shared_ptr<SceneOperation> SceneStep(EMapOperation kind) {
    auto op = MainLine<SceneOperation>(MyEventType::场景);
    op->eMapOperation = kind;
    return op;
}

std::shared_ptr<CharacterOperation> CharacterStep(ECharacterOperation kind, int32_t characterId) {
    auto op = MainLine<CharacterOperation>(MyEventType::角色);
    op->eCharacterOperation = kind;
    op->characterId = characterId;
    return op;
}

// References to other roles are reduced to ids, because AddRoles creates the roles anew and can
// name them only by id.
std::shared_ptr<TempRoleData> RoleSnapshot(const RoleCharacter& role) {
    auto data = std::make_shared<TempRoleData>();
    data->characterId = role.CharacterId();
    data->allowControl = role.allowControl;
    data->forbiddenAI = role.forbiddenAI;
    data->idleType = role.defaultIdleType;
    data->directionX = role.directionX;
    data->scale = role.characterScale;
    data->walkingOperation = role.walkingOperation;
    data->pos = SVector3(role.GetTransform().Position());
    // Without a faced role the id keeps its default, and AddRoles makes a facing step only for ids
    // above 0.
    if (const RoleCharacter* faced = role.autoFaceRole.Get()) data->autoFaceRoleId = faced->CharacterId();
    data->isInteractiveRole = role.GetSceneObject().GetComponent<SceneTriggerEvent>() != nullptr;
    return data;
}

// Each role comes back where it stood, doing what it did; the facings follow once every role exists.
float AddRoles(const TempMapData& data, Steps& list) {
    Steps facings;
    float length = 0;
    for (const auto& role : data.roleList) {
        if (!role) continue;
        auto create = CharacterStep(ECharacterOperation::创建角色, role->characterId);
        create->allowInteractive = role->isInteractiveRole;
        create->idleType = role->idleType;
        // A direction of exactly 1 is unflipped; any other value, 0 included, comes back flipped.
        create->flipX = role->directionX != 1;
        create->forbiddenAI = role->forbiddenAI;
        create->isRestoreSave = true;
        create->initPosition = role->pos;
        create->scale = role->scale;
        list.push_back(create);
        // Only creations count towards the length; control, walking and facing steps add nothing.
        // Three roles give 0.3, however many extra steps they bring.
        length += kPerRole;
        if (role->allowControl) {
            auto control = CharacterStep(ECharacterOperation::角色移动控制, role->characterId);
            control->allowMoving = true;
            list.push_back(control);
        }
        // Queued behind the creation of the same role, since the walk needs its character to
        // exist.
        if (role->walkingOperation) list.push_back(role->walkingOperation);
        if (role->autoFaceRoleId > 0) {
            auto face = CharacterStep(ECharacterOperation::角色朝向, role->characterId);
            face->autoFace = true;
            face->aimCharacterId = role->autoFaceRoleId;
            facings.push_back(face);
        }
    }
    // If A faces B and A is stored first, the list reads create A, create B, face A. Pushed
    // straight away, the facing would name a B that is not there yet.
    list.insert(list.end(), facings.begin(), facings.end());
    return length;
}

}  // namespace

// Returns null when no map is loaded, in which case lastMapData keeps the previous snapshot.
std::shared_ptr<TempMapData> MapMgr::SaveMapData() {
    if (!nowMapTrans) return nullptr;
    auto data = std::make_shared<TempMapData>();
    // Stored before it is filled: both pointers refer to one object, so what is written below
    // shows through lastMapData as well.
    lastMapData = data;
    const Engine::SceneObject& root = nowMapTrans->GetSceneObject();
    for (const RoleCharacter* role : root.GetComponentsInChildren<RoleCharacter>())
        if (!dynamic_cast<const Passerby*>(role) && role->CharacterId() != kBird)
            data->roleList.push_back(RoleSnapshot(*role));
    for (const ObjectCharacter* obj : root.GetComponentsInChildren<ObjectCharacter>(true))
        if (!dynamic_cast<const CardCharacter*>(obj) && obj->GetSceneObject().ActiveSelf())
            data->objListNeedShow.push_back(obj->CharacterId());
    // The step is written from the follower's side: with player 7 and followerId 9, characterId
    // becomes 9 and aimCharacterId 7. A followerId of 0 means nobody follows.
    if (const RoleCharacter* player = nowPlayer.Get(); player && player->followerId != 0) {
        auto follow = std::make_shared<CharacterOperation>();
        follow->type = MyEventType::角色;
        follow->eCharacterOperation = ECharacterOperation::角色跟随;
        follow->characterId = player->followerId;
        follow->aimCharacterId = player->CharacterId();
        data->followOperation = follow;
    }
    data->nowMap = nowMapId;
    data->nowWeather = weatherCur;
    data->mapMotion = nowMap ? static_cast<EMapMotion>(nowMap->currentMotion) : EMapMotion::None;
    // With no audio system or no music playing, bgmId keeps its default; RestoreMap adds a music
    // step only for ids above 0.
    if (AudioSystem::haveInstance() && AudioSystem::Get().currentBgm)
        data->bgmId = static_cast<int32_t>(AudioSystem::Get().currentBgm->audioId);
    if (const SceneCameraMgr* camera = GameFacade::GetCameraMgr()) {
        if (camera->rootCamTrans) data->cameraPos = SVector3(camera->rootCamTrans->Position());
        if (const Character* followed = camera->following.Get()) data->cameraBind = followed->CharacterId();
        // Makes the optional list present even when no effect qualifies, so an empty list means a
        // camera without rain and an absent one means there was no camera.
        data->cameraEffectList.emplace();
        for (const auto& effect : camera->currentOperationList)
            if (effect && effect->cameraEffect == kRainEffect) data->cameraEffectList->push_back(effect);
    }
    return data;
}

// Turns the snapshot into one ordered list of steps and hands it to the event manager as a single
// movie. The order matters: the map must exist before its roles, and the roles before whatever
// refers to them. Null data plays nothing, returns 0 and does not call onLoaded.
float MapMgr::RestoreMap(const std::shared_ptr<TempMapData>& data, bool forbiddenBgm, bool loadBgm, bool mask,
                         std::function<void()> onLoaded) {
    if (!data) return 0;
    Steps list;
    float length = mask ? kMaskedStart : kUnmaskedStart;
    if (mask) {
        auto fadeIn = CameraStep(ECameraOperation::屏幕遮罩);
        fadeIn->screenMask = EScreenMask::淡入;
        list.push_back(fadeIn);
    }
    // The weather goes ahead of the map creation, so that the saved time of day is already set
    // when the map is built.
    auto weather = SceneStep(EMapOperation::设置天气时段);
    weather->mapWeather = data->nowWeather;
    list.push_back(weather);
    auto change = SceneStep(EMapOperation::创建场景);
    change->map = data->nowMap;
    change->isRestoredMap = true;
    list.push_back(change);
    // Exactly one of the two steps follows the map creation, and whichever it is carries
    // forbiddenBgm. The saved music is a separate matter, decided by loadBgm further down.
    if (data->mapMotion == EMapMotion::None) {
        auto refresh = SceneStep(EMapOperation::场景天气刷新);
        refresh->forbiddenBgm = forbiddenBgm;
        list.push_back(refresh);
    } else {
        auto animate = SceneStep(EMapOperation::场景动画);
        animate->motion = data->mapMotion;
        animate->forbiddenBgm = forbiddenBgm;
        list.push_back(animate);
    }
    length += AddRoles(*data, list);
    // Comes after AddRoles because it names two characters, the follower and the player.
    if (data->followOperation) list.push_back(data->followOperation);
    auto camera = CameraStep(ECameraOperation::移动到位置);
    camera->MovePosition = data->cameraPos;
    list.push_back(camera);
    // The camera is first moved to its saved place and then bound, so a bound camera starts
    // following from there. An id of 0 means it followed no one.
    if (data->cameraBind != 0) {
        auto bind = CameraStep(ECameraOperation::跟随角色);
        bind->characterId = data->cameraBind;
        list.push_back(bind);
    }
    // The rain filter is applied again here, so any other effect held in the data is not replayed.
    if (data->cameraEffectList)
        for (const auto& effect : *data->cameraEffectList)
            if (effect && effect->cameraEffect == kRainEffect) list.push_back(effect);
    if (loadBgm && data->bgmId > 0) {
        auto music = MainLine<AudioOperation>(MyEventType::音频);
        music->AudioType = EAudioType::背景音;
        music->InOut = EAudioFade::淡入;
        music->AudioId = data->bgmId;
        list.push_back(music);
    }
    // The mask is lifted as the last step, which keeps the rebuilding behind it hidden.
    if (mask) {
        auto fadeOut = CameraStep(ECameraOperation::屏幕遮罩);
        fadeOut->screenMask = EScreenMask::淡出;
        list.push_back(fadeOut);
        length += kFadeOut;
    }
    auto rn = std::make_shared<RunNeed>();
    // The list is moved out and must not be read after this line; the length was summed separately
    // for that reason.
    rn->events = std::move(list);
    rn->action = std::move(onLoaded);
    rn->movieName = "复原场景";
    if (EventMgr* events = GameFacade::GetEventMgr()) events->Play(std::move(rn), true);
    // The length is a sum of the constants above, not a measurement. With three roles it is 0.65 +
    // 0.3 + 0.5 = 1.45 with the mask and 0.15 + 0.3 = 0.45 without.
    return length;
}

}  // namespace Zeph
