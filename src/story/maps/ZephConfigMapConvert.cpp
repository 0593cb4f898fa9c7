// The configuration's map conversion tables: how the maps' doors link up and what each map starts with.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "story/GameFacade.h"
#include "story/maps/MapData.h"
#include "story/movies/EventMgr.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/RunNeed.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {

namespace {

using M = EGameMap;

// Object ids of the doors and entrances.
constexpr int32_t kBookstoreFront = 2003;
constexpr int32_t kCafeFront = 2004;
constexpr int32_t kLeftPortal = 3000;
constexpr int32_t kRightPortal = 3001;
constexpr int32_t kStairs = 3104;
constexpr int32_t kHomeDoor = 3214;
constexpr int32_t kBookstoreDoor = 3402;
constexpr int32_t kCafeInnerDoor = 3601;

// Each row runs one way, from a door to the entrance it opens on, so a way back needs a row of its
// own. Leaving 主街道 by door 2003 arrives at 3402 in 书店, and a separate row for 3402 leads back to
// 2003. The right portal of 主街道 comes out at the left portal of the same map.
Engine::Dictionary<Pair, Pair> DoorLinks() {
    struct Link {
        M map;
        int32_t door;
        M toMap;
        int32_t entrance;
    };
    static constexpr Link kLinks[] = {
        {M::主街道, kBookstoreFront, M::书店, kBookstoreDoor},
        {M::主街道, kStairs, M::家, kRightPortal},
        {M::主街道, kLeftPortal, M::街道, kRightPortal},
        {M::主街道, kRightPortal, M::主街道, kLeftPortal},
        {M::书店, kBookstoreDoor, M::主街道, kBookstoreFront},
        {M::家, kHomeDoor, M::主街道, kStairs},
        {M::街道, kLeftPortal, M::街角, kRightPortal},
        {M::街道, kRightPortal, M::主街道, kLeftPortal},
        {M::街角, kRightPortal, M::街道, kLeftPortal},
        {M::街角, kLeftPortal, M::步行街, kRightPortal},
        {M::步行街, kCafeFront, M::咖啡店, kCafeInnerDoor},
        {M::步行街, kLeftPortal, M::公园门口, kRightPortal},
        {M::步行街, kRightPortal, M::街角, kLeftPortal},
        {M::咖啡店, kCafeInnerDoor, M::步行街, kCafeFront},
        {M::公园门口, kLeftPortal, M::公园, kRightPortal},
        {M::公园门口, kRightPortal, M::步行街, kLeftPortal},
        {M::公园, kRightPortal, M::公园门口, kLeftPortal},
    };
    Engine::Dictionary<Pair, Pair> links;
    // The key pairs the map with the door because the object ids repeat between maps: 3000 is a
    // left portal in five of them, each leading somewhere else.
    for (const Link& l : kLinks) links.Add({l.map, l.door}, {l.toMap, l.entrance});
    return links;
}

// One row for each map, read by GetDefaultRoleScale, GetDefaultRolePos and
// GetDefaultCameraPosition. A map without a row is allowed: those methods then answer with scale 1
// or a zero vector.
Engine::Dictionary<EGameMap, RoleCameraPos> PlayerPresets() {
    constexpr int32_t kBrannoc = 1;
    constexpr int32_t kMaelis = 2;
    constexpr int32_t kBrannocStudent = 15;
    Engine::Dictionary<EGameMap, RoleCameraPos> presets;
    presets.Add(M::家, {kBrannoc, 0, 0.2f, -0.11f, 40, 0.1f, -2, 1.5f});
    presets.Add(M::书店, {kBrannoc, 0, 0.1f, -0.11f, 0, 2.64f, -3, 2.1f});
    presets.Add(M::街角, {kBrannoc, 0, 0.2f, -0.11f, 0, 0, -1.64f, 1.25f});
    presets.Add(M::主街道, {kBrannoc, 0, 0.1f, -0.11f, 0, 0, -2.15f, 1.2f});
    presets.Add(M::教室, {kBrannocStudent, 0, 0.1f, -0.11f, 0, 0, -2.1f, 1.47f});
    presets.Add(M::街道, {kBrannoc, 0, -1, -0.5f, 0, -0.58f, -1.9f, 1.3f});
    // Repeats the numbers of the 街道 row. Nothing ties the two rows together, so a change to one
    // must be made in the other if the maps are to keep matching.
    presets.Add(M::街道循环, {kBrannoc, 0, -1, -0.5f, 0, -0.58f, -1.9f, 1.3f});
    presets.Add(M::公交车内, {kBrannoc, 0, 0.2f, -0.11f, 0, 0.5f, -0.1f, 1.47f});
    presets.Add(M::咖啡店, {kBrannoc, 0, 0.1f, -0.11f, 32, 0, -2.1f, 1.6f});
    presets.Add(M::公园, {kBrannoc, 0, 0.2f, -0.11f, 0, -2.35f, -0.9f, 0.72f});
    presets.Add(M::公园门口, {kBrannoc, 0, 0.1f, -0.11f, 0, -1.4f, -1.5f, 0.95f});
    presets.Add(M::广播室, {kBrannocStudent, 0, 0.1f, -0.11f, 0, 0, -2.1f, 1.6f});
    presets.Add(M::步行街, {kBrannoc, 0, 0.1f, -0.11f, 0, 0, -2.1f, 1.3f});
    presets.Add(M::医院, {kMaelis, 0, 1, -0.11f, 0, 2.2f, -1.5f, 1.6f});
    presets.Add(M::郊外, {kBrannoc, 0, 1, -0.11f, 0, 1.8f, -2.9f, 1.45f});
    presets.Add(M::纯黑家, {kBrannoc, 0, 0.2f, -0.11f, 0, 0, -2.1f, 1.4f});
    presets.Add(M::碎片梦境, {kBrannoc, 0, 0.2f, -0.11f, 0, 0, -2.1f, 1.4f});
    return presets;
}

Engine::Dictionary<EGameMap, PassersbyPos> PassersbyPlacements() {
    // Fixes x at 0, z at -0.1 and the middle argument at 0.97, so the rows below differ only in
    // height and speed ratio.
    const auto row = [](float y, float speedRatio) { return PassersbyPos({0, y, -0.1f}, 0.97f, speedRatio); };
    Engine::Dictionary<EGameMap, PassersbyPos> placements;
    placements.Add(M::街角, row(0.3f, 0.9f));
    placements.Add(M::主街道, row(0.2f, 0.9f));
    placements.Add(M::书店, row(0.3f, 1));
    placements.Add(M::街道, row(-0.9f, 1));
    placements.Add(M::步行街, row(0.3f, 1));
    return placements;
}

// Builds every map's sounds for all weathers at once; GetDefaultSoundEffect picks out those of one
// weather later. A list may hold several sounds for the same weather, and all of them are then
// returned.
Engine::Dictionary<EGameMap, std::vector<SoundEffect>> AmbientSounds() {
    using A = EAudioId;
    using W = EMapWeather;
    // Holds no volume, so that one list can serve maps at different volumes: street is added at 1
    // for the open streets and at 0.6 for 书店, 家 and 咖啡店.
    struct Sound {
        W weather;
        A audio;
    };
    // Cicadas by day and dusk, night cicadas at night, rain when overcast.
    const std::vector<Sound> street = {{W::白天, A::街道蝉鸣环境音},
                                       {W::傍晚, A::街道蝉鸣环境音},
                                       {W::夜晚, A::夜晚蝉鸣环境音},
                                       {W::阴天, A::下雨环境音}};
    const std::vector<Sound> park = {{W::白天, A::公园环境音},
                                     {W::傍晚, A::公园环境音},
                                     {W::夜晚, A::夜晚蝉鸣环境音},
                                     {W::阴天, A::下雨环境音}};
    // Overcast has two rows on purpose: the rain is added to the sound of the bus and does not
    // replace it, so that weather yields two effects where the others yield one.
    const std::vector<Sound> bus = {{W::白天, A::公交车},
                                    {W::傍晚, A::公交车},
                                    {W::夜晚, A::公交车},
                                    {W::阴天, A::公交车},
                                    {W::阴天, A::下雨环境音}};
    // Indoors the outside is heard more quietly.
    constexpr float kIndoors = 0.6f;
    Engine::Dictionary<EGameMap, std::vector<SoundEffect>> sounds;
    // Appends to the map's list, so a second call for the same map would add to its sounds, not
    // replace them.
    const auto add = [&](EGameMap map, const std::vector<Sound>& list, float volumePercent) {
        std::vector<SoundEffect>& effects = sounds[map];
        for (const Sound& s : list) effects.emplace_back(s.weather, s.audio, volumePercent);
    };
    add(M::主街道, street, 1);
    add(M::街道, street, 1);
    add(M::街道循环, street, 1);
    add(M::街角, street, 1);
    add(M::步行街, street, 1);
    add(M::书店, street, kIndoors);
    add(M::家, street, kIndoors);
    add(M::咖啡店, street, kIndoors);
    add(M::公园, park, 1);
    add(M::公园门口, street, 1);
    // Only the night has a sound here. For any other weather the lookup finds the map but returns
    // an empty list.
    add(M::教室, {{W::夜晚, A::夜晚蝉鸣环境音}}, kIndoors);
    add(M::郊外, {{W::傍晚, A::公园环境音}, {W::夜晚, A::夜晚蝉鸣环境音}}, 1);
    add(M::公交车内, bus, 1);
    return sounds;
}

}  // namespace

// mapNav doubles as the mark that the tables are built: once it is set, a further call returns at
// once and leaves all four tables as they are. A new table filled here is therefore also built
// only on that first pass.
void ZephConfig::InitMapConvert() {
    if (mapNav) return;
    mapNav = DoorLinks();
    roleCameraPosDic = PlayerPresets();
    passersbyDic = PassersbyPlacements();
    soundEffectDic = AmbientSounds();
}

// Falls back to 1, not 0, because a scale of 0 would shrink the character of an unlisted map to
// nothing.
float ZephConfig::GetDefaultRoleScale(EGameMap map) {
    const RoleCameraPos* preset = roleCameraPosDic.Find(map);
    return preset ? preset->characterScale : 1.0f;
}

Engine::Vector3 ZephConfig::GetDefaultRolePos(EGameMap map) {
    const RoleCameraPos* preset = roleCameraPosDic.Find(map);
    return preset ? preset->characterPos : Engine::Vector3::Zero();
}

// Takes y and z from the preset as they are. An x of 0 is not a place but asks for the middle of
// the map, so a preset cannot put the camera at exactly 0. With a mapWidth of 1920 the x becomes
// 9.6.
Engine::Vector3 ZephConfig::GetDefaultCameraPosition(const MapConfig& mapConfig) {
    const RoleCameraPos* preset = roleCameraPosDic.Find(mapConfig.mapId);
    if (!preset) return Engine::Vector3::Zero();
    // A copy, so the preset keeps its 0 and the middle is worked out afresh from the width given
    // in each call.
    Engine::Vector3 camera = preset->camera;
    // The map's pixels are a hundredth of a unit each, so half its width is width / 200.
    if (camera.x == 0) camera.x = static_cast<float>(mapConfig.mapWidth) / 200.0f;
    return camera;
}

// Returns copies in table order. The result is empty both for a map without sounds and for a
// weather its list does not mention; 公交车内 in 阴天 gives two entries, the bus and then the rain.
std::vector<SoundEffect> ZephConfig::GetDefaultSoundEffect(EGameMap map, EMapWeather weather) {
    std::vector<SoundEffect> found;
    if (const auto* sounds = soundEffectDic.Find(map))
        for (const SoundEffect& s : *sounds)
            if (s.eMapWeather == weather) found.push_back(s);
    return found;
}

// The first object with the id wins, and empty entries in the list are passed over. Zero is
// returned both when there is no map data and when the object is not found, so a caller cannot
// tell either case from an object placed at the origin.
SVector3 ZephConfig::FoundObjPosInMapData(EGameMap map, int32_t objectId) {
    if (!mapData) return SVector3::zero;
    for (const auto& obj : mapData->GetMap(map)->objList)
        if (obj && static_cast<int32_t>(obj->objectId) == objectId) return obj->pos;
    return SVector3::zero;
}

// Leads through a door by playing a movie put together on the spot: the scene change fitted to the
// door's link, followed by two stock movies. Door 2004 of 步行街, for example, gives a change to 咖啡店
// at 3601. Nothing happens when the door has no link, when the tables are not built yet, or when
// there is no event manager.
void ZephConfig::RelocateDoor(EGameMap map, int32_t doorId) {
    const Pair* link = mapNav ? mapNav->Find({map, doorId}) : nullptr;
    if (!link) return;
    EventMgr* events = GameFacade::GetEventMgr();
    if (!events) return;
    constexpr const char* kSceneChange = "e-场景切换";
    // The change is fitted to the link's entrance, whose own link leads back to the door asked for.
    auto change = TrackMgr::ImportEvent(kSceneChange, true);
    // The link's characterId holds the object id of the entrance, not a character: a Pair serves
    // for both here.
    MovieConverter::ConvertMap(kSceneChange, change->events, EGameMap::None, link->mapId, link->characterId);
    // The steps of all three movies go into one list so that they play as a single run. The scene
    // change must come first, since the steps appended below are meant for the map it leads to.
    auto rn = std::make_shared<RunNeed>();
    rn->events.assign(change->events.begin(), change->events.end());
    for (const char* name : {"e-Brannoc自由控制", "e-黑屏淡出"}) {
        const auto movie = TrackMgr::ImportEvent(name, true);
        rn->events.insert(rn->events.end(), movie->events.begin(), movie->events.end());
    }
    events->Play(std::move(rn), true, false);
}

}  // namespace Zeph
