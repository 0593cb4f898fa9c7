/*
 * Runs the map on screen. Creation loads its configuration, the first frame derives range, camera
 * and distances, and a loading routine then waits for the map to become valid before it starts the
 * crowd, the rain and the name banner. PlayAnimation is the second way in: it turns a requested
 * motion into the one to play and refreshes looping sounds, music and, the first time, the placed
 * characters. These steps read the static weather of MapMgr, so it must be current before the
 * call, and some also depend on currentMotion.
 */
#include "story/maps/Map.h"

#include <fmt/format.h>

#include <limits>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/MapData.h"
#include "story/maps/MapMgr.h"
#include "story/maps/MapObjMono.h"
#include "story/maps/NpcData.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TrackMgr.h"
#include "ui/HandleInput.h"
#include "world/AudioSystem.h"
#include "world/EAudioId.h"
#include "world/SceneCameraMgr.h"
#include "world/ai/AIService.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

using M = EGameMap;

constexpr const char* kMotionParameter = "EMapMotion";
// States of particular maps that no weather names.
constexpr int32_t kStoryStateA = 101;
constexpr int32_t kStoryStateB = 102;
constexpr int32_t kCafeSpecial = 4;

// Seconds to wait for the map to be reported valid before it is simply treated as valid.
constexpr float kLoadingLimit = 5.0f;
constexpr float kMovieTestLoadingLimit = 0.5f;
constexpr float kNameBannerDelay = 0.5f;
constexpr float kBgmFadeIn = 3.0f;
constexpr float kRainStrength = 0.2f;
// Seconds between two focus steps while a direction is held.
constexpr float kCrossRepeat = 0.3f;

bool Is(EGameMap map, int32_t number) { return static_cast<int32_t>(map) == number; }

std::string LampName(int32_t lamp) {
    if (lamp == static_cast<int32_t>(ELampState::关闭)) return "关闭";
    if (lamp == static_cast<int32_t>(ELampState::打开)) return "打开";
    return std::to_string(lamp);
}

// The ending's nights have music of their own.
constexpr int32_t kEndingDay = 12;

uint32_t Music(EAudioId id) { return static_cast<uint32_t>(id); }

// Evening music differs on maps 11 and 12, and night music changes with the story: day 11 still
// has the ordinary track, day 12 the ending's. A weather not listed gives 0, which UpdateMapBgm
// treats as silence.
uint32_t WeatherBgm(EGameMap map) {
    switch (MapMgr::weatherCur) {
        case EMapWeather::白天: return Music(EAudioId::日常);
        case EMapWeather::傍晚: return Music(Is(map, 11) || Is(map, 12) ? EAudioId::回忆 : EAudioId::傍晚);
        case EMapWeather::阴天: return Music(EAudioId::回忆);
        case EMapWeather::夜晚:
            return Music(static_cast<int32_t>(SaveService::Instance().CurrentDay()) < kEndingDay ? EAudioId::夜晚
                                                                                               : EAudioId::结局夜晚);
    }
    return 0;
}

}  // namespace

const Engine::ClassInfo& Map::StaticClass() {
    static const auto info = Engine::ComponentClass<Map>("Zeph.Map").Build();
    return *info;
}

// Until a configuration is set, the manager's current map answers instead.
EGameMap Map::MapId() const { return mapConfig ? mapConfig->mapId : MapMgr::nowMapId; }

void Map::OnCreated() {
    createTime = Engine::Time::RealtimeSinceStartup();
    if (Kestrel::Game* game = Kestrel::Game::Get()) sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    mapConfig = ZephConfig::mapData ? ZephConfig::mapData->GetMap(MapMgr::nowMapId)
                                    : std::make_shared<MapConfig>(MapMgr::nowMapId);
    ZephConfig::mapZ = mapConfig->mapBgPos.z;
    // A larger z sorts lower: a map at z 10 gets -1000, one at z 5 gets -500.
    ZephConfig::mapSortOrder = static_cast<int32_t>(ZephConfig::mapZ * -100);
}

void Map::OnFirstFrame() {
    SetMapRange();
    Engine::Vector3 camera = ZephConfig::GetDefaultCameraPosition(*mapConfig);
    SceneCameraMgr* cameraMgr = GameFacade::GetCameraMgr();
    if (cameraMgr) {
        cameraMgr->SetCameraPos(camera.x, camera.y, camera.z, false);
        cameraMgr->SetLimit();
        // Reads back where the camera really stands once its limit is set, because the distances
        // below are measured from there.
        if (cameraMgr->rootCamTrans) camera = cameraMgr->rootCamTrans->Position();
    }
    const std::string name = NameOf(MapId());
    const float depth = ZephConfig::mapZ - camera.z;
    // Half the distance from camera to map: a map at z 10 and a camera at z -10 give a depth of 20
    // and a dialog distance of 10.
    ZephConfig::npcDialogDistance = depth * 5 / 10;
    LogOutService::Instance().LogInfo(fmt::format("{}npc对话有效距离：{}", name, ZephConfig::npcDialogDistance),
                                      Engine::LogType::Log);
    // With that depth of 20 and a default role z of 0, the walking speed is 20 / 2.5 = 8.
    ZephConfig::WalkSpeed = (ZephConfig::GetDefaultRolePos(MapId()).z + depth) / 2.5f;
    LogOutService::Instance().LogInfo(fmt::format("角色默认移动速度({})-{}", name, ZephConfig::WalkSpeed),
                                      Engine::LogType::Log);
    if (cameraMgr) cameraMgr->UpdateWeather();
    StartRoutine(Loading());
}

Engine::Routine Map::Loading() {
    float limit = kLoadingLimit;
    // A restored map gives up waiting as soon as any frame time has passed. The movie test is
    // checked last, so its half second applies even to a restored map.
    if (isRestoreMap) limit = 0;
    if (ZephConfig::runningMode == ERunningMode::测试演出) limit = kMovieTestLoadingLimit;
    for (float waited = 0; !MapMgr::MapIsValid;) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
        // Running out of time sets the shared flag itself, which also opens the input handling in
        // OnFrame and allows the lamp to flicker.
        if (waited > limit) MapMgr::MapIsValid = true;
    }
    if (onLoaded) onLoaded();
    // The crowd starts itself once a map is ready for play (its range is known by then);
    // the service decides from the map and the time of day whether anyone comes.
    AIService::Instance().StartRunning();
    if (MapId() == M::公交车内) ZephHelper::FloatAnimation(GetSceneObject(), 1, 0, 0.05f, 0);
    // Overcast weather brings rain, but not on indoor maps.
    if (MapMgr::weatherCur == EMapWeather::阴天 && !ZephHelper::IsInDoor(MapId()))
        if (SceneCameraMgr* cameraMgr = GameFacade::GetCameraMgr()) {
            auto rain = std::make_shared<CameraOperation>();
            rain->type = MyEventType::相机;
            rain->eCameraOperation = ECameraOperation::镜头特效;
            rain->cameraEffect = static_cast<ECameraEffect>(18);
            rain->rainIntensity = rain->rainSpeed = kRainStrength;
            cameraMgr->OpenEffect(std::move(rain));
        }
    co_await Engine::WaitForSeconds{kNameBannerDelay};
    if (ZephConfig::showMapName) {
        // The request is used up here, so the next map shows its name only if the flag is set
        // again.
        ZephConfig::showMapName = false;
        ShowMapName();
    }
    // Counted from OnCreated, so the figure includes the wait for validity and the half second
    // before the banner.
    Engine::Log::Info(fmt::format("地图加载时间：{}", Engine::Time::RealtimeSinceStartup() - createTime));
}

void Map::ShowMapName() const {
    const EGameMap map = MapId();
    // Maps 5 and 16 never announce a name, and map 11 does not while it plays story state 101.
    if (Is(map, 5) || Is(map, 16) || (Is(map, 11) && currentMotion == kStoryStateA)) return;
    const auto row = TableService::GetMapTable(static_cast<uint32_t>(map));
    if (!row) return;
    Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_INFO, std::string(LocalizationService::GetMapName(*row)));
}

void Map::OnFrame() {
    if (!ZephConfig::handlerActive || !ZephConfig::IsPlayerControllable || !MapMgr::MapIsValid) return;
    const float x = HandleInput::GetCrossX();
    if (x == 0) {
        // Letting go clears the time, so the next press acts at once instead of waiting out the
        // repeat interval.
        crossTime = 0;
        return;
    }
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    // While the direction is held, focus moves on to the nearest icon on that side about every 0.3
    // seconds.
    if (now - crossTime <= kCrossRepeat) return;
    crossTime = now;
    if (InteractiveEvent* nearest = PlayerEventListener::GetNearestEvent(x > 0 ? EDirection::向右 : EDirection::向左))
        PlayerEventListener::SetCurrentEvent(nearest);
}

void Map::OnDestroyed() { ClearMapEffects(); }

void Map::SetMapRange() {
    // A side without a border object stays practically unlimited.
    mapRange = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (const MapObjMono* obj : GetSceneObject().GetComponentsInChildren<MapObjMono>()) {
        const float x = obj->GetTransform().LocalPosition().x;
        // Object 3000 marks the left end and 3001 the right: local x values of -12 and 15 give a
        // range from -12 to 15.
        if (obj->ObjectId() == 3000) mapRange.x = x;
        if (obj->ObjectId() == 3001) mapRange.y = x;
    }
}

// A motion of -1 follows the weather. Without an animator nothing at all happens, not even the
// sounds or the characters. The resolved motion is stored before the music and character steps
// because both compare it with the story states.
void Map::PlayAnimation(int32_t motion, bool forbiddenBgm) {
    Engine::Animator* states = animator.Get();
    if (!states) return;
    states->Rebind();
    const int32_t m = GetMapMotion(MapId(), motion);
    currentMotion = m;
    states->SetInteger(kMotionParameter, m);
    Engine::Log::Info("场景动画：" + NameOf(static_cast<EMapWeather>(m)));
    UpdateSoundEffect();
    UpdateMapBgm(forbiddenBgm);
    // Runs once per map object, so replaying an animation does not place the characters twice.
    if (!initNpcFlag) InitNpc();
}

// Maps other than 家 play the requested motion as it is. At home the lamp can replace it: at night
// with the lamp 打开, a request of -1 becomes kLampOnNight.
int32_t Map::GetMapMotion(EGameMap map, int32_t motion) const {
    const int32_t m = motion == -1 ? static_cast<int32_t>(MapMgr::weatherCur) : motion;
    if (map != M::家) return m;
    const EMapWeather weather = MapMgr::weatherCur;
    const bool night = weather == EMapWeather::夜晚;
    // In overcast weather a request of -1 or 3 keeps its plain motion; other requests take the
    // lamp into account. At night the lamp counts for every request.
    const bool overcast = weather == EMapWeather::阴天 && motion != -1 && motion != 3;
    if (!night && !overcast) return m;
    const int32_t lamp = sceneProxy && sceneProxy->saveData ? sceneProxy->saveData->lampState : 0;
    Engine::Log::Info("判断台灯状态：" + LampName(lamp));
    if (lamp == static_cast<int32_t>(ELampState::关闭)) return night ? kLampOffNight : kLampOffOvercast;
    if (lamp == static_cast<int32_t>(ELampState::打开)) return night ? kLampOnNight : kLampOnOvercast;
    // A lamp state that is neither of the two leaves the motion unchanged.
    return m;
}

void Map::ClearMapEffects() {
    // A source may already be gone, so each reference is checked before its object is destroyed.
    for (const auto& source : mapEffectList)
        if (Engine::AudioSource* s = source.Get()) Engine::Runtime::Get().GetWorld().Destroy(s->GetSceneObject());
    mapEffectList.clear();
}

// Old sources go first, otherwise each change of motion would add another layer of the same
// sounds.
void Map::UpdateSoundEffect() {
    ClearMapEffects();
    for (const SoundEffect& sound : ZephConfig::GetDefaultSoundEffect(MapId(), MapMgr::weatherCur))
        AddMapEffext(static_cast<uint32_t>(sound.audioId), sound.volumePercent);
}

void Map::PlaySoundEffect() {
    // Existing sources are played again; they are rebuilt from the map's defaults only when the
    // list is empty.
    if (mapEffectList.empty()) {
        UpdateSoundEffect();
        return;
    }
    for (const auto& source : mapEffectList)
        if (Engine::AudioSource* s = source.Get()) s->Play();
}

void Map::PauseMapEffecf() {
    for (const auto& source : mapEffectList)
        if (Engine::AudioSource* s = source.Get()) s->Pause();
}

void Map::AddMapEffext(uint32_t audioId, float volumePercent) {
    if (!AudioSystem::haveInstance()) return;
    // A null source is not listed, so the pause, play and clear loops handle just the sounds that
    // started.
    if (Engine::AudioSource* s =
            AudioSystem::Get().PlayClipByVolumePercent(audioId, volumePercent, true, EAudioType::场景音, -1))
        mapEffectList.emplace_back(s);
}

// The first rule that matches wins: forbidden music, then the lock from the save, then the special
// cases of single maps, and last the weather. The result 0 means silence.
uint32_t Map::GetMapBgmId(bool forbiddenBgm) const {
    if (forbiddenBgm) return 0;
    if (sceneProxy && sceneProxy->saveData && sceneProxy->saveData->openData &&
        sceneProxy->saveData->openData->bgmLock != 0)
        return static_cast<uint32_t>(sceneProxy->saveData->openData->bgmLock);
    const EGameMap map = MapId();
    if (Is(map, 0) && currentMotion == kStoryStateA) return Music(EAudioId::甜蜜);
    if (Is(map, 0) && currentMotion == kStoryStateB) return 0;
    if (Is(map, 5) || Is(map, 16)) return 0;
    // Map 8 in motion 4 plays 欢快 in any weather; its other motions fall through to the weather's
    // music.
    if (Is(map, 8) && currentMotion == kCafeSpecial) return Music(EAudioId::欢快);
    if (Is(map, 11) && currentMotion == kStoryStateA) return 0;
    if (Is(map, 14) || Is(map, 15)) return Music(EAudioId::紧张);
    return WeatherBgm(map);
}

void Map::UpdateMapBgm(bool forbiddenBgm) {
    const uint32_t id = GetMapBgmId(forbiddenBgm);
    if (!AudioSystem::haveInstance()) return;
    // With no track chosen, music left over from the previous state is stopped as well.
    if (id == 0)
        AudioSystem::Get().StopAllBgm();
    else
        AudioSystem::Get().UpdateBgm(id, 0, kBgmFadeIn);
}

void Map::InitNpc() {
    // Set before the early returns, so a map that places nobody now will not try again at its next
    // animation.
    initNpcFlag = true;
    const EGameMap map = MapId();
    if (ZephConfig::runningMode == ERunningMode::测试演出) return;
    if (Is(map, 0) && (currentMotion == kStoryStateA || currentMotion == kStoryStateB)) return;
    if (!ZephConfig::npcData) return;
    SaveService& saves = SaveService::Instance();
    TrackMgr* tracker = GameFacade::GetTrackMgr();
    for (const auto& placement : ZephConfig::npcData->GetAllNpcPos(map, MapMgr::weatherCur, saves.CurrentDay())) {
        if (ZephHelper::IsRole(placement->characterId)) {
            // Roles are placed only when the setup allows the card game; objects that are not
            // roles skip both card checks.
            if (!ZephConfig::setupConfig || !ZephConfig::setupConfig->allowCardGame) continue;
            const auto row = TableService::GetCharacterTable(static_cast<uint32_t>(placement->characterId));
            // A role whose card passes CheckCard is left out, and its task is not accepted here
            // either.
            if (row && saves.CheckCard(static_cast<int32_t>(row->cardId))) continue;
        }
        // A placement that forbids creation still hands its task to the tracker, whereas one whose
        // creation failed does not.
        if ((placement->forbiddenCreate || PlaceNpc(*placement)) && tracker)
            tracker->Accept(placement->taskId, true, true);
    }
}

// Builds the character through the same operation that story movies use, then applies what the
// placement adds. Returns false when nothing was created, so the caller holds back the task.
bool Map::PlaceNpc(const NpcPosition& placement) const {
    auto create = std::make_shared<CharacterOperation>();
    create->type = MyEventType::角色;
    create->eCharacterOperation = ECharacterOperation::创建角色;
    create->characterId = placement.characterId;
    create->idleType = placement.idleType;
    create->direction = placement.direction;
    create->initPosition = SVector3(placement.position.x, placement.position.y, 0);
    Character* created = create->Create();
    if (!created) return false;
    auto* role = dynamic_cast<RoleCharacter*>(created);
    if (role) role->forbiddenAI = true;
    // A role goes through its own setter, other characters have the field written directly, and a
    // placement without a layer keeps the character's default.
    if (placement.sortingLayer) {
        if (role)
            role->SetSortingLayer(*placement.sortingLayer, true);
        else
            created->sortingLayer = *placement.sortingLayer;
    }
    create->DirectionCharacter(created);
    return true;
}

void Map::FlashingLamp(bool flag) {
    // Switching off just lowers the flag; the routine sees it after its current wait. Switching on
    // again before that lets the same routine carry on.
    isLampFlashing = flag;
    // One flicker at a time, however often it is switched on.
    if (!flag || !MapMgr::MapIsValid || MapId() != M::家 || flicker.IsRunning()) return;
    flicker = StartRoutine(Flicker());
}

Engine::Routine Map::Flicker() {
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    while (isLampFlashing) {
        EventMgr* events = GameFacade::GetEventMgr();
        if (!events) co_return;
        CountOperation toggle;
        toggle.eCountOperation = ECountOperation::台灯;
        toggle.eLampOperation = ELampOperation::自动控制;
        events->CountEvt(toggle);
        // The upper bound is exclusive, so the draw of 2 to 6 gives pauses of 0.2 to 0.6 seconds.
        co_await Engine::WaitForSeconds{static_cast<float>(random.Range(2, 7)) * 0.1f};
    }
}

}  // namespace Zeph
