/*
 * Fills the current map with passers-by, vehicles and now and then someone waiting at the bus
 * stop. StartRunning works out the edges of the map and, through SetTimeInfo, which kinds the map
 * and weather allow, then starts two routines that tick about once a second. These call
 * CreatePasserby, WaitingPassenger and VehicleIn, which get their characters from the pool through
 * GetAiFromCache. The routines share runningFlag and the two allow flags with the rest of the
 * service, and end by themselves once one they test goes false.
 */
#include "world/ai/AIService.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/resources/GoCacheService.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/SceneCameraMgr.h"
#include "world/ai/VehicleAIPolicy.h"
#include "world/characters/Passerby.h"
#include "world/characters/models/ModelPuppet2D.h"

namespace Zeph {

namespace {

// Walkers and vehicles enter this far outside the walk range: a range of -20 to 60 gives edges at
// -30 and 70.
constexpr float kEdgeMargin = 10;
constexpr int32_t kBus = static_cast<int32_t>(EVehicleId::公交车);
constexpr int32_t kMotorbike = static_cast<int32_t>(EVehicleId::摩的);
constexpr int32_t kCar = static_cast<int32_t>(EVehicleId::轿车);
constexpr int32_t kTruck = static_cast<int32_t>(EVehicleId::货车);
constexpr int32_t kBusStop = 3106;
constexpr int32_t kOskarnRole = 4;
constexpr int32_t kOskarnIdle = 501;  // 站姿0闲置
// Also the lowest id of the ordinary crowd that CreatePasserby draws from.
constexpr int32_t kWaitingPassenger = 1001;
constexpr int32_t kMaxOld = 4;

struct Placement {
    float depthOffset, height, scale;
};

Engine::Random& Draws() {
    return Engine::Runtime::Get().GetRandom();
}

// A draw in [from, from + 2).
int32_t Every(int32_t from) {
    // The upper bound is exclusive, so 18 gives 18 or 19.
    return from + Draws().Range(0, 2);
}

bool IsOld(int32_t id) {
    return id == static_cast<int32_t>(ENpcId::老头) || id == static_cast<int32_t>(ENpcId::老太);
}

// Nobody stands on a road that ends nowhere: a map without both borders keeps its range at the limits.
bool HasRange(Engine::Vector2 range) {
    return range.x < range.y && range.x > std::numeric_limits<float>::lowest() &&
           range.y < std::numeric_limits<float>::max();
}

// The crowd's own drive speeds in units a second; the bus drives by its own behaviour. A car passes
// the main street in under half a minute, a truck in about forty seconds.
float DriveSpeed(int32_t vehicleId) {
    switch (vehicleId) {
        case kMotorbike:
            return 7;
        case kCar:
            return 9;
        case kTruck:
            return 6;
        default:
            return 0;
    }
}

// A fresh vehicle makes its policy on its first frame, so the speed may have to wait one frame for it.
Engine::Routine GiveDriveSpeed(Engine::Ref<RoleCharacter> vehicle, float speed) {
    if (vehicle && !vehicle->aiPolicy) co_await Engine::NextFrame{};
    // The vehicle may be destroyed during the wait, so the pointer is taken from the reference
    // only afterwards.
    RoleCharacter* role = vehicle.Get();
    if (auto* policy = role ? dynamic_cast<VehicleAIPolicy*>(role->aiPolicy.get()) : nullptr)
        policy->SetSetting(speed);
}

}  // namespace

void AIService::StartRunning() {
    const MapMgr* maps = GameFacade::GetMapMgr();
    // Without a map manager the range is 0 to 0, which HasRange refuses.
    const Engine::Vector2 range = maps ? maps->GetMapRange() : Engine::Vector2{};
    if (!HasRange(range)) {
        Engine::Log::Warning("AIService: " + NameOf(MapMgr::nowMapId) + " has no walk range; no crowd comes");
        return;
    }
    runningFlag = true;
    min = range.x - kEdgeMargin;
    max = range.y + kEdgeMargin;
    // Ids refused on the last map get another try on this one.
    refused_.clear();
    // Has to come before the loops start, as they test the flags it sets.
    SetTimeInfo();
    // The loops of a map left a moment ago would otherwise live on beside the new ones.
    StopRoutine(passerbyLoop_);
    StopRoutine(vehicleLoop_);
    passerbyLoop_ = StartRoutine(PasserbyMgr());
    vehicleLoop_ = StartRoutine(VehicleMgr());
}

void AIService::StopRunning() {
    // The loops see this at their next check, about a second later at most, and end.
    runningFlag = false;
    DeactiveAllAi();
}

void AIService::SetTimeInfo() {
    // Cleared first, so nothing comes on a map not listed below or in weather other than day and
    // dusk.
    allowPasserbyCreated = allowVehicleCreated = false;
    const EMapWeather weather = MapMgr::weatherCur;
    const bool day = weather == EMapWeather::白天;
    const bool light = day || weather == EMapWeather::傍晚;
    const MapMgr* maps = GameFacade::GetMapMgr();
    // The cases fall through from the fullest map to the plainest. The main street by day gets its
    // bus stop, vehicles and a passer-by every 18 or 19 seconds; at dusk it gets only passers-by,
    // every 24 or 25.
    if (light) switch (MapMgr::nowMapId) {
            case EGameMap::主街道:
                if (day && maps)
                    if (Character* stop = maps->FoundCharacter(kBusStop)) busStop = &stop->GetSceneObject();
                [[fallthrough]];
            case EGameMap::街道:
            case EGameMap::步行街:
                allowVehicleCreated = day;
                [[fallthrough]];
            case EGameMap::街角:
                allowPasserbyCreated = true;
                passerbyAppearTime = Every(day ? 18 : 24);
                break;
            case EGameMap::街道循环:
                allowVehicleCreated = day;
                break;
            default:
                break;
        }
    // On the street corner, role 4 found in motion 501 keeps the pace of 18 or 19 seconds at dusk
    // too, and setting Oskarn narrows the ids CreatePasserby may draw.
    if (MapMgr::nowMapId != EGameMap::街角 || !maps) return;
    const RoleCharacter* role = maps->FoundRole(kOskarnRole);
    const ModelPuppet2D* puppet = role ? role->modelPuppet2D.Get() : nullptr;
    if (!puppet || !puppet->IsInMotion(kOskarnIdle)) return;
    Oskarn = &role->GetSceneObject();
    passerbyAppearTime = Every(18);
    allowPasserbyCreated = light;
}

void AIService::DeactiveAllAi() {
    GoCacheService::Instance().DeactiveAllCharacter();
}

Engine::SceneObject* AIService::GetAiFromCache(int32_t characterId) {
    // The bus is let through even while the crowd is stopped.
    if (characterId != kBus && !runningFlag) return nullptr;
    if (refused_.contains(characterId)) return nullptr;
    Engine::SceneObject* go = GoCacheService::Instance().GetCharacter(characterId);
    RoleCharacter* role = nullptr;
    // A passer-by's id needs the Passerby component itself, because CreatePasserby and
    // WaitingPassenger use it without testing for null.
    if (go)
        role = ZephHelper::IsPassersby(characterId) ? go->GetComponent<Passerby>()
                                                    : go->GetComponent<RoleCharacter>();
    if (!role) {
        // Remembering the refusal keeps the loops from logging the same error again and again.
        refused_.insert(characterId);
        Engine::Log::Error(
            fmt::format("AIService: the pool of {} makes no character; none comes on this map", characterId));
        return nullptr;
    }
    go->SetActive(true);
    // A reused character stands again first, so its policy sends it off anew rather than going on with
    // the walk it was sent away in.
    if (role->aiPolicy) {
        role->SetAI(EAIState::静止);
        role->speedHorizontal = 0;
        role->StartIdle(EIdleType::None);
    }
    Engine::Log::Info("开启AI：" + ZephHelper::GetCharacterName(characterId));
    return go;
}

void AIService::DeactiveAI(Engine::SceneObject& object) {
    // Gives back the place that CreatePasserby counted in old, so another slow walker may come.
    if (const auto* passerby = object.GetComponent<Passerby>())
        if (IsOld(static_cast<int32_t>(passerby->npcId))) --old;
    object.SetActive(false);
}

void AIService::CreatePasserby() {
    Engine::Random& random = Draws();
    // The end is exclusive: 1001 to 1005 while Oskarn is set, 1001 to 1009 while old is below 4,
    // otherwise 1001 to 1007, which leaves out the slow ids 1008 and 1009.
    const int32_t end = Oskarn ? 1006 : old < kMaxOld ? 1010 : 1008;
    const int32_t id = random.Range(1001, end);
    Engine::SceneObject* go = GetAiFromCache(id);
    if (!go) return;
    float speed = 0.2f;
    if (id <= 1005)
        speed = random.Range(2.5f, 3.0f);
    else if (id <= 1007)
        speed = random.Range(2.0f, 2.5f);
    else
        ++old;
    // Draws of 5 to 9 go right, an even chance. Start edge and sign of speed must agree: from min
    // the speed is positive, from max negative, or the walker would head away from the map.
    const bool rightwards = random.Range(0, 10) >= 5;
    auto walk = std::make_shared<CharacterOperation>();
    walk->characterId = id;
    walk->direction = rightwards ? EDirection::向右 : EDirection::向左;
    walk->moveVector = SVector2(rightwards ? min : max, 0);
    walk->eCharacterOperation = ECharacterOperation::走路;
    walk->moveSpeed = rightwards ? speed : -speed;
    walk->moveTime = walk->RunTime = 10000;
    walk->walkType = EWalkType::前进;
    walk->idleType = EIdleType::站姿180闲置;
    // Has to run before the lines below, which read initPosition and scale; nothing above sets
    // them.
    MovieConverter::ConverPassersbyTransform(*walk);
    go->GetTransform().SetPosition({walk->moveVector.x, walk->moveVector.y + walk->initPosition.y,
                                    walk->initPosition.z + ZephConfig::mapZ});
    auto* passerby = go->GetComponent<Passerby>();
    passerby->SetAIParam(walk, true);
    passerby->SetScale(walk->scale);
}

void AIService::VehicleIn(int32_t vehicleId) {
    Engine::SceneObject* go = GetAiFromCache(vehicleId);
    if (!go) return;
    const Placement place =
        MapMgr::nowMapId == EGameMap::街道 ? Placement{-0.31f, 2.4f, 1.1f} : Placement{-0.31f, 5.2f, 4.0f};
    Engine::Transform& transform = go->GetTransform();
    transform.SetPosition({max, place.height, ZephConfig::mapZ + place.depthOffset});
    transform.SetLocalScale({place.scale, place.scale, place.scale});
    // Without a speed a vehicle would stand past the right edge for good.
    if (const float speed = DriveSpeed(vehicleId); speed != 0)
        StartRoutine(GiveDriveSpeed(go->GetComponent<RoleCharacter>(), speed));
}

Engine::Routine AIService::PasserbyMgr() {
    int32_t t = 0;
    float sinceLook = 0;
    // Looked at again after the wait too: a weather change or a stop within the second sends no one.
    while (allowPasserbyCreated && runningFlag) {
        co_await Engine::WaitForSeconds{1};
        if (!allowPasserbyCreated || !runningFlag) break;
        // With a time of 18 a passer-by comes at t = 0, 18, 36 and so on, the first after one
        // second. The lower bound of 1 prevents a division by zero.
        if (t % std::max(1, passerbyAppearTime) == 0) CreatePasserby();
        if (busStop && ++sinceLook >= busStopTime) {
            sinceLook = 0;
            WaitingPassenger();
        }
        ++t;
    }
}

Engine::Routine AIService::VehicleMgr() {
    Engine::Random& random = Draws();
    // Starting at 26 puts a motorbike's draw on the very first tick; the car's follows at 32 and
    // the truck's at 47, each with an even chance.
    int32_t t = 26;
    while (allowVehicleCreated && runningFlag) {
        co_await Engine::WaitForSeconds{1};
        if (!allowVehicleCreated || !runningFlag) break;
        if (t % 26 == 0 && random.Range(0, 10) >= 5) VehicleIn(kMotorbike);
        if (t % 32 == 0 && random.Range(0, 10) >= 5) VehicleIn(kCar);
        if (t % 47 == 0 && random.Range(0, 10) >= 5) VehicleIn(kTruck);
        // Off the main street the bus comes at t = 60 without a draw. The counter then goes on
        // from 2, so the next bus is 59 ticks later and the other vehicles' draws start over with
        // it.
        if (MapMgr::nowMapId != EGameMap::主街道 && t % 60 == 0) {
            VehicleIn(kBus);
            t = 1;
        }
        ++t;
    }
}

void AIService::WaitingPassenger() {
    Engine::Random& random = Draws();
    // Draws 0 to 5 give up, so four looks in ten go on, and then only while the stop is out of
    // view, so that nobody pops up on screen.
    if (random.Range(0, 10) < 6 || BusStopInView()) return;
    Engine::Log::Info("生成等车人");
    Engine::SceneObject* go = GetAiFromCache(kWaitingPassenger);
    if (!go) return;
    auto* passerby = go->GetComponent<Passerby>();
    // Waiting, not walking: a reused passer-by would otherwise take up its last walk.
    passerby->SetAIParam(nullptr, false);
    CharacterOperation move;
    move.characterId = kWaitingPassenger;
    move.eCharacterOperation = ECharacterOperation::移动到位置;
    move.eMoveType = EMoveType::瞬时;
    // The draw leaves out 5, so a stop at x = 20 gives 15 to 24. The stop must be set by now;
    // PasserbyMgr calls this only when it is.
    move.moveVector =
        SVector2(busStop->GetTransform().Position().x + static_cast<float>(random.Range(-5, 5)), 1);
    move.MoveCharacterToPos(passerby);
}

bool AIService::BusStopInView() const {
    const SceneCameraMgr* cameras = GameFacade::GetCameraMgr();
    return cameras && busStop && cameras->IsInView(busStop->GetTransform().Position());
}

}  // namespace Zeph
