// The map conversion tables and their readers: the door links, the player presets, the passers-by and
// the ambient sounds of the maps, the positions of objects in the map file, and the developer's jump to
// a door.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "core/util/ZephHelper.h"
#include "engine/nrbf/Writer.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/MapData.h"
#include "story/movies/EventData.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/SceneOperation.h"

namespace Zeph {
namespace {

// Checks the conversion tables that ZephConfig builds in InitMapConvert and the functions that
// read them. The tables are static, so each fixture builds them in its constructor and drops the
// shared pointers in its destructor. The first tests pin contents, order and fallbacks for maps
// without an entry; the later fixture adds a running GameFacade and stored movies, and follows a
// door link from the table into the steps of the movie that is played.
class MapConvertTest : public ::testing::Test {
protected:
    MapConvertTest() { ZephConfig::InitMapConvert(); }
    // InitMapConvert keeps tables that are already there, as ASecondBuildKeepsTheTablesAsTheyAre
    // shows. Without dropping mapNav here, the link which that test adds would still be there for
    // later tests in the same process.
    ~MapConvertTest() override {
        ZephConfig::mapNav.reset();
        ZephConfig::mapData.reset();
    }

    // Keeps the order of the table, so the comparisons below check which sound comes first as well
    // as which sounds there are. Volumes are dropped here and checked on their own.
    static std::vector<EAudioId> Sounds(EGameMap map, EMapWeather weather) {
        std::vector<EAudioId> ids;
        for (const SoundEffect& s : ZephConfig::GetDefaultSoundEffect(map, weather)) ids.push_back(s.audioId);
        return ids;
    }
};

// The 17 maps that have a player preset; EGameMap::None is left out on purpose, since it stands
// for a map without one. A new map with a preset needs an entry here and a higher count in the
// preset test.
constexpr EGameMap kAllMaps[] = {EGameMap::书店,    EGameMap::主街道,   EGameMap::街道,     EGameMap::街角,
                                 EGameMap::家,      EGameMap::纯黑家,   EGameMap::公交车内, EGameMap::步行街,
                                 EGameMap::咖啡店,  EGameMap::公园,     EGameMap::公园门口, EGameMap::教室,
                                 EGameMap::广播室,  EGameMap::街道循环, EGameMap::医院,     EGameMap::郊外,
                                 EGameMap::碎片梦境};

TEST_F(MapConvertTest, EveryDoorLeadsToAnEntranceAndTheLinksKeepTheirOrder) {
    ASSERT_TRUE(ZephConfig::mapNav);
    std::vector<Pair> doors;
    // The characterId of these pairs holds the id of a door or portal, not of a person, hence the
    // IsEntrance check on both ends.
    ZephConfig::mapNav->ForEach([&](const Pair& door, const Pair& to) {
        doors.push_back(door);
        EXPECT_TRUE(ZephHelper::IsEntrance(door.characterId)) << door.characterId;
        EXPECT_TRUE(ZephHelper::IsEntrance(to.characterId)) << to.characterId;
    });
    // ASSERT rather than EXPECT, because front(), back() and doors[5] below need the entries to
    // exist. The three positions sample the order in which ForEach hands out the links.
    ASSERT_EQ(doors.size(), 17u);
    EXPECT_EQ(doors.front(), (Pair{EGameMap::主街道, 2003}));
    EXPECT_EQ(doors[5], (Pair{EGameMap::家, 3214}));
    EXPECT_EQ(doors.back(), (Pair{EGameMap::公园, 3001}));
    EXPECT_EQ(*ZephConfig::mapNav->Find({EGameMap::主街道, 3104}), (Pair{EGameMap::家, 3001}));
    // A link may stay on its own map: portal 3001 of the main street comes out at portal 3000 of
    // the same street.
    EXPECT_EQ(*ZephConfig::mapNav->Find({EGameMap::主街道, 3001}), (Pair{EGameMap::主街道, 3000}));
    EXPECT_EQ(*ZephConfig::mapNav->Find({EGameMap::步行街, 2004}), (Pair{EGameMap::咖啡店, 3601}));
}

TEST_F(MapConvertTest, EveryMapHasAPlayerPresetOfTheRightCharacter) {
    // The count and the loop work together: 17 entries, and each of the 17 listed maps found,
    // leave no room for a preset under some other key.
    ASSERT_EQ(ZephConfig::roleCameraPosDic.Count(), 17u);
    for (const EGameMap map : kAllMaps) {
        const RoleCameraPos* preset = ZephConfig::roleCameraPosDic.Find(map);
        ASSERT_TRUE(preset) << NameOf(map);
        const int32_t expected = map == EGameMap::教室 || map == EGameMap::广播室 ? 15
                                 : map == EGameMap::医院                          ? 2
                                                                                  : 1;
        EXPECT_EQ(preset->characterId, expected) << NameOf(map);
    }
    EXPECT_FLOAT_EQ(ZephConfig::GetDefaultRoleScale(EGameMap::广播室), 1.6f);
    EXPECT_FLOAT_EQ(ZephConfig::GetDefaultRoleScale(EGameMap::公园), 0.72f);
    // None is not among the presets, so the scale falls back to 1, which leaves a role at its own
    // size, and not to 0.
    EXPECT_FLOAT_EQ(ZephConfig::GetDefaultRoleScale(EGameMap::None), 1.0f);
    EXPECT_EQ(ZephConfig::GetDefaultRolePos(EGameMap::街道循环), (Engine::Vector3{0, -1, -0.5f}));
    EXPECT_EQ(ZephConfig::GetDefaultRolePos(static_cast<EGameMap>(17)), Engine::Vector3::Zero());
}

struct CameraCase {
    const char* name;
    EGameMap map;
    // The width is given per case because it takes part in the result only when the preset's x is
    // zero.
    int32_t mapWidth;
    Engine::Vector3 expected;
};

// Deriving from MapConvertTest builds the tables before each case and drops them after it.
class DefaultCameraTest : public MapConvertTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(DefaultCameraTest, StartsWhereThePresetSaysWithAZeroXInTheMiddleOfTheMap) {
    MapConfig config(GetParam().map);
    config.mapWidth = GetParam().mapWidth;
    const Engine::Vector3 camera = ZephConfig::GetDefaultCameraPosition(config);
    EXPECT_FLOAT_EQ(camera.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(camera.y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(camera.z, GetParam().expected.z);
}

// The bookstore's preset has a zero x, so the camera goes to the middle: 1920 / 200 = 9.6. Home
// has the same width but a preset x of 40, which wins. With width 0 the middle is 0 too. A map
// without a preset gives the zero vector and is not centred, or its x would also be 9.6.
INSTANTIATE_TEST_SUITE_P(
    Maps, DefaultCameraTest,
    ::testing::Values(CameraCase{"HomeKeepsItsX", EGameMap::家, 1920, {40, 0.1f, -2}},
                      CameraCase{"BookstoreByWidth", EGameMap::书店, 1920, {9.6f, 2.64f, -3}},
                      CameraCase{"BlackHomeWithoutWidth", EGameMap::纯黑家, 0, {0, 0, -2.1f}},
                      CameraCase{"NoPreset", EGameMap::None, 1920, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MapConvertTest, AmbientSoundsFollowTheTimeOfDay) {
    using A = EAudioId;
    using W = EMapWeather;
    EXPECT_EQ(Sounds(EGameMap::公交车内, W::阴天), (std::vector<A>{A::公交车, A::下雨环境音}));
    EXPECT_EQ(Sounds(EGameMap::公园, W::傍晚), (std::vector<A>{A::公园环境音}));
    EXPECT_EQ(Sounds(EGameMap::郊外, W::傍晚), (std::vector<A>{A::公园环境音}));
    EXPECT_EQ(Sounds(EGameMap::书店, W::夜晚), (std::vector<A>{A::夜晚蝉鸣环境音}));
    EXPECT_TRUE(Sounds(EGameMap::教室, W::白天).empty());
    // Silence is an empty list, also for a map that has no key in the table at all, as the last
    // loop of this test shows for this one.
    EXPECT_TRUE(Sounds(EGameMap::纯黑家, W::夜晚).empty());
    EXPECT_FLOAT_EQ(ZephConfig::GetDefaultSoundEffect(EGameMap::家, W::白天).at(0).volumePercent, 0.6f);
    EXPECT_FLOAT_EQ(ZephConfig::GetDefaultSoundEffect(EGameMap::街道, W::白天).at(0).volumePercent, 1.0f);

    size_t entries = 0;
    ZephConfig::soundEffectDic.ForEach(
        [&](EGameMap, const std::vector<SoundEffect>& s) { entries += s.size(); });
    // The 17 maps less the four silent ones below make 13. The 48 entries are counted over all
    // times of day, before any filtering by weather.
    EXPECT_EQ(ZephConfig::soundEffectDic.Count(), 13u);
    EXPECT_EQ(entries, 48u);
    for (const EGameMap silent : {EGameMap::纯黑家, EGameMap::广播室, EGameMap::医院, EGameMap::碎片梦境})
        EXPECT_FALSE(ZephConfig::soundEffectDic.ContainsKey(silent)) << NameOf(silent);
}

TEST_F(MapConvertTest, PassersByWalkOnTheStreetMapsOnly) {
    std::vector<EGameMap> maps;
    ZephConfig::passersbyDic.ForEach([&](EGameMap map, const PassersbyPos& p) {
        maps.push_back(map);
        EXPECT_FLOAT_EQ(p.scale, 0.97f);
        EXPECT_FLOAT_EQ(p.position.z, -0.1f);
    });
    // Comparing whole vectors pins the order of the table as well as its keys, so moving an entry
    // fails here even if its values stay the same.
    EXPECT_EQ(maps, (std::vector<EGameMap>{EGameMap::街角, EGameMap::主街道, EGameMap::书店, EGameMap::街道,
                                           EGameMap::步行街}));
    EXPECT_FLOAT_EQ(ZephConfig::passersbyDic.Find(EGameMap::街道)->position.y, -0.9f);
    EXPECT_FLOAT_EQ(ZephConfig::passersbyDic.Find(EGameMap::主街道)->speedRatio, 0.9f);
}

TEST_F(MapConvertTest, FindsTheFirstObjectWithTheIdInTheMapFile) {
    ZephConfig::mapData = std::make_shared<MapData>();
    const auto home = ZephConfig::mapData->GetMap(EGameMap::家);
    // Two doors with one id: the search has to return the one stored first, at -7.5, and not the
    // one at 4.
    for (const float x : {-7.5f, 4.0f}) {
        auto door = std::make_shared<MapObj>();
        door->objectId = EObjectId::家里的门;
        door->pos = SVector3(x, 0.2f, 0);
        home->objList.push_back(door);
    }
    // A null entry ahead of both doors: the search must step over it and still find the first
    // door.
    home->objList.insert(home->objList.begin(), nullptr);
    EXPECT_EQ(ZephConfig::FoundObjPosInMapData(EGameMap::家, 3214), SVector3(-7.5f, 0.2f, 0));
    // Zero is the answer for "not found" in three different situations: no such id on the map, no
    // such object on another map, and no map data at all. A caller can't tell these from an object
    // placed at the origin.
    EXPECT_EQ(ZephConfig::FoundObjPosInMapData(EGameMap::家, 3001), SVector3::zero);
    EXPECT_EQ(ZephConfig::FoundObjPosInMapData(EGameMap::公园, 3001), SVector3::zero);
    ZephConfig::mapData.reset();
    EXPECT_EQ(ZephConfig::FoundObjPosInMapData(EGameMap::家, 3214), SVector3::zero) << "before any map file";
}

TEST_F(MapConvertTest, ASecondBuildKeepsTheTablesAsTheyAre) {
    // Both changes would be undone by a rebuild: the added link makes 17 + 1 = 18, and the removed
    // preset has to stay away after the second call.
    ZephConfig::mapNav->Add({EGameMap::医院, 3000}, {EGameMap::郊外, 3001});
    ZephConfig::roleCameraPosDic.Remove(EGameMap::医院);
    ZephConfig::InitMapConvert();
    EXPECT_EQ(ZephConfig::mapNav->Count(), 18u);
    EXPECT_FALSE(ZephConfig::roleCameraPosDic.ContainsKey(EGameMap::医院));
}

// The developer's jump to a door, played by the story hub.
class RelocateDoorTest : public CoreTest::ConfigTest {
protected:
    // The tables come first, then the GameFacade with a frame after it. The log is cleared last,
    // so that AnyMovieRead sees only what the test itself causes.
    RelocateDoorTest() {
        ZephConfig::InitMapConvert();
        engine.Step(1);
        engine.GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
        engine.Step(1);
        log.clear();
    }
    ~RelocateDoorTest() override {
        ZephConfig::mapNav.reset();
        ZephConfig::taskData.reset();
        ZephConfig::mapData.reset();
        ZephConfig::npcData.reset();
    }

    // A main-line step that holds, so a movie starting with it stays running and runs nothing more.
    static std::shared_ptr<BaseEvent> Hold(const std::string& name) {
        auto step = std::make_shared<CountOperation>();
        step->type = MyEventType::计数;
        step->name = name;
        // The test runs no frame after the jump, so a step this long is still going when the
        // running list is looked at.
        step->RunTime = 30;
        step->bools.Set(BaseEvent::kMainLine, true);
        return step;
    }
    // An event movie in its folder.
    void StoreEventMovie(const std::string& name, std::vector<std::shared_ptr<BaseEvent>> steps) {
        EventData movie;
        movie.events.assign(steps.begin(), steps.end());
        WriteAsset("DataAsset/Movies/事件/" + name + ".gmov", Engine::Nrbf::WriteObject(movie).value());
    }
    // The single step carries the name of its movie, so a list of step names tells which movie
    // each step came from.
    void StoreEventMovie(const std::string& name) { StoreEventMovie(name, {Hold(name)}); }

    bool AnyMovieRead() const {
        // rfind with position 0 can only match at the start, so this asks whether the line begins
        // with the prefix.
        return std::any_of(log.begin(), log.end(),
                           [](const auto& e) { return e.text.rfind("读取演出文件：", 0) == 0; });
    }
};

TEST_F(RelocateDoorTest, PlaysTheSceneChangeFittedToTheDoorThenHandsControlBackAndFadesIn) {
    // The scene change's layout: the map change second, the player's creation two steps later.
    auto change = std::make_shared<SceneOperation>();
    // The map and the player's id and position are left unset here; the values checked at the end
    // have to come from the jump.
    change->type = MyEventType::场景;
    change->name = "换地图";
    change->eMapOperation = EMapOperation::创建场景;
    auto player = std::make_shared<CharacterOperation>();
    player->type = MyEventType::角色;
    player->name = "主角";
    player->eCharacterOperation = ECharacterOperation::创建角色;
    StoreEventMovie("e-场景切换", {Hold("遮罩"), change, Hold("镜头"), player});
    for (const char* name : {"e-Brannoc自由控制", "e-黑屏淡出"}) StoreEventMovie(name);

    // The main street's left portal leads to the street's right one, whose link comes back to it.
    ZephConfig::RelocateDoor(EGameMap::主街道, 3000);
    const EventMgr* events = GameFacade::GetEventMgr();
    // Three movies were stored but one runs: the steps of the other two follow those of the scene
    // change, 4 + 1 + 1 = 6.
    ASSERT_EQ(events->runningList.size(), 1u);
    const auto& played = events->runningList.front()->events;
    std::vector<std::string> steps;
    for (const auto& step : played) steps.push_back(step->name);
    EXPECT_EQ(steps, (std::vector<std::string>{"遮罩", "换地图", "镜头", "主角", "e-Brannoc自由控制", "e-黑屏淡出"}));
    // Stops the test before played[1] and played[3] are read from a list that is too short.
    ASSERT_EQ(played.size(), 6u);
    const auto* changed = dynamic_cast<const SceneOperation*>(played[1].get());
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->map, EGameMap::主街道);
    const auto* placed = dynamic_cast<const CharacterOperation*>(played[3].get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->characterId, 1);
    // A border entered from the right, two steps inside; no map file places the portal, so from x 0.
    EXPECT_EQ(placed->initPosition, SVector3(2, 0.1f, -0.11f));
    EXPECT_TRUE(placed->hasSetInitPosition);
    EXPECT_TRUE(placed->flipX);
    EXPECT_FLOAT_EQ(placed->scale, 1.2f);
}

TEST_F(RelocateDoorTest, APairThatIsNoDoorLinkDoesNothing) {
    // The movie is stored so that a jump could find it; an empty running list then means that the
    // pair was refused, not that a file was lacking.
    StoreEventMovie("e-场景切换");
    for (const Pair notALink :
         {Pair{EGameMap::家, 3001}, Pair{EGameMap::书店, 2003}, Pair{EGameMap::None, 0}})
        ZephConfig::RelocateDoor(notALink.mapId, notALink.characterId);
    EXPECT_TRUE(GameFacade::GetEventMgr()->runningList.empty());
    EXPECT_FALSE(AnyMovieRead());
}

}  // namespace
}  // namespace Zeph
