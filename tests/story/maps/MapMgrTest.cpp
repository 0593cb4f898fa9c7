// The map manager: changing between the sample maps, a map whose template is missing, and the movie that
// rebuilds a snapshot.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/saves/TempMapData.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapData.h"
#include "story/maps/MapFixture.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/SceneOperation.h"

namespace MapTest {
namespace {

using MapMgrTest = MapFixture;

// The old map is checked through a Ref to its transform, which turns false once the object is
// destroyed, so the same variable proves first that the street exists and later that it is gone.
// The two object ids work as a pair: 3104 is found on the street and 3214 is not, and 3214 is
// found once the home map has replaced it.
TEST_F(MapMgrTest, ChangingMapsTearsTheOldOneDownAndBuildsTheNewOneFromItsTemplate) {
    Enter(EGameMap::主街道);
    const Engine::Ref<Engine::Transform> street = maps->nowMapTrans;
    ASSERT_TRUE(street);
    EXPECT_EQ(street->GetSceneObject().Tag(), "Map");
    EXPECT_EQ(Count("创建地图：主街道"), 1);
    EXPECT_EQ(maps->GetMapRange(), Engine::Vector2(10, 230));
    EXPECT_NE(maps->FoundMapObj(3104), nullptr);
    EXPECT_EQ(maps->FoundMapObj(3214), nullptr);

    // Set by hand because the street has run a single frame and its loading wait is not over.
    // Without this the flag would already be false, and the later check could not show that a map
    // change clears it.
    MapMgr::MapIsValid = true;
    Enter(EGameMap::家);
    EXPECT_FALSE(street) << "the street is gone by the end of the frame";
    EXPECT_EQ(Count("销毁地图：主街道"), 1);
    EXPECT_FALSE(MapMgr::MapIsValid);
    EXPECT_EQ(MapMgr::lastMapId, EGameMap::主街道);
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::家);
    EXPECT_EQ(maps->GetMapRange(), Engine::Vector2(0, 96));
    EXPECT_NE(maps->FoundMapObj(3214), nullptr);
    // The last event heard after the change is the role list refresh, and it carries an empty list
    // because the new map has no roles yet.
    EXPECT_EQ(heard->names.back(), "CV_DISPLAY_ROLELIST");
    EXPECT_TRUE(heard->lastRoles.Count() == 0);
}

TEST_F(MapMgrTest, AMapWithoutATemplateLeavesNoMapButCountsAsValid) {
    // A real map goes first, so that the empty references below prove a tear-down and not just a
    // manager that has had no map.
    Enter(EGameMap::主街道);
    // This calls ChangeMap directly because Enter dereferences nowMap, which is empty here. No
    // frame is stepped either, so the checks below hold as soon as the call returns.
    maps->ChangeMap(EGameMap::碎片梦境, false, nullptr);
    EXPECT_FALSE(maps->nowMapTrans);
    EXPECT_FALSE(maps->nowMap);
    EXPECT_TRUE(MapMgr::MapIsValid) << "a movie waiting for the map ends";
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::碎片梦境);
    EXPECT_EQ(maps->GetMapRange(), Engine::Vector2());
    EXPECT_EQ(maps->FoundCharacter(1), nullptr);
    EXPECT_EQ(maps->SaveMapData(), nullptr);
    EXPECT_EQ(Count("MapMgr: Templates\\Map\\碎片梦境.template cannot be loaded; there is no map"), 1);
}

TEST_F(MapMgrTest, WithoutItsMapFileAMapStillBuildsFromItsTemplateOnDefaults) {
    // Importing a name without a file gives a usable, empty record instead of null. The street
    // then gets a configuration that carries only its id, which leaves mapZ at 0.
    ZephConfig::mapData = ZephConfig::ImportMap("不存在");
    ASSERT_TRUE(ZephConfig::mapData);
    EXPECT_EQ(ZephConfig::mapData->dic.Count(), 0u);
    Map& street = Enter(EGameMap::主街道);
    EXPECT_EQ(street.mapConfig->mapId, EGameMap::主街道);
    EXPECT_FLOAT_EQ(ZephConfig::mapZ, 0);
    EXPECT_EQ(maps->GetMapRange(), Engine::Vector2(10, 230)) << "the template's portals still count";
    // This goes one step further than the empty record: with no map data at all, the home map must
    // still build.
    ZephConfig::mapData.reset();
    Enter(EGameMap::家);
    EXPECT_TRUE(maps->nowMap);
}

TEST_F(MapMgrTest, ASnapshotIsRebuiltByAMovieWhoseLengthCountsTheMaskAndTheRoles) {
    auto data = std::make_shared<TempMapData>();
    data->nowMap = EGameMap::家;
    data->nowWeather = EMapWeather::夜晚;
    data->bgmId = 10;
    data->cameraBind = 1;
    // The two roles differ on purpose. Role 1 faces 1 and may be controlled, while role 2 faces -1
    // and turns to role 1, so a step built from the wrong role shows up in the checks.
    for (int32_t id : {1, 2}) {
        auto role = std::make_shared<TempRoleData>();
        role->characterId = id;
        role->directionX = id == 1 ? 1.0f : -1.0f;
        role->allowControl = id == 1;
        role->autoFaceRoleId = id == 2 ? 1 : 0;
        data->roleList.push_back(role);
    }
    // The mask and the music together account for three more steps and one more second: 12 against
    // 9, and 1.35 against 0.35. One of the three comes before the weather step, and the other two
    // follow the camera step.
    struct Case {
        bool mask;
        bool loadBgm;
        float length;
        size_t steps;
    };
    for (const Case& c : {Case{true, true, 1.35f, 12}, Case{false, false, 0.35f, 9}}) {
        SCOPED_TRACE(c.mask);
        EventMgr& events = *GameFacade::GetEventMgr();
        // Stops the movie of the previous round and lets a frame pass before the next one is
        // started from the same snapshot.
        events.ForceStop();
        Step();
        EXPECT_FLOAT_EQ(maps->RestoreMap(data, false, c.loadBgm, c.mask, nullptr), c.length);
        ASSERT_FALSE(events.runningList.empty());
        const auto& steps = events.runningList.back()->events;
        ASSERT_EQ(steps.size(), c.steps);
        for (const auto& step : steps) EXPECT_TRUE(step->bools[BaseEvent::kMainLine]);
        // With the mask, one step precedes the weather step, so the fixed offsets below start at 1
        // instead of 0. The casts are unchecked static_casts that rely on this order, so a change
        // to the order of the movie's steps needs new offsets here.
        const size_t first = c.mask ? 1 : 0;
        EXPECT_EQ(static_cast<SceneOperation&>(*steps[first]).mapWeather, EMapWeather::夜晚);
        const auto& change = static_cast<SceneOperation&>(*steps[first + 1]);
        EXPECT_TRUE(change.isRestoredMap);
        EXPECT_EQ(change.map, EGameMap::家);
        EXPECT_EQ(static_cast<SceneOperation&>(*steps[first + 2]).eMapOperation, EMapOperation::场景天气刷新)
            << "no animation state was kept";
        const auto& player = static_cast<CharacterOperation&>(*steps[first + 3]);
        EXPECT_TRUE(player.isRestoreSave);
        EXPECT_FALSE(player.flipX);
        // Only role 1 gets a control step. The step after it already creates role 2, whose
        // direction of -1 becomes flipX.
        EXPECT_EQ(static_cast<CharacterOperation&>(*steps[first + 4]).eCharacterOperation,
                  ECharacterOperation::角色移动控制);
        EXPECT_TRUE(static_cast<CharacterOperation&>(*steps[first + 5]).flipX);
        const auto& facing = static_cast<CharacterOperation&>(*steps[first + 6]);
        EXPECT_EQ(facing.eCharacterOperation, ECharacterOperation::角色朝向) << "after every role";
        EXPECT_EQ(facing.aimCharacterId, 1);
        EXPECT_EQ(static_cast<CameraOperation&>(*steps[first + 8]).eCameraOperation, ECameraOperation::跟随角色);
    }
    // Without a snapshot there is nothing to play, and the length is 0.
    EXPECT_FLOAT_EQ(maps->RestoreMap(nullptr, false, true, true, nullptr), 0);
}

}  // namespace
}  // namespace MapTest
