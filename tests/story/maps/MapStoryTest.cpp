// The sample maps in the story: the doors between the street and the home change the map through the
// scene-change movie, and a task that saves writes its slot with the map, which rebuilds the map when
// it is loaded again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/saves/ManualSave.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "data/saves/TempMapData.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapFixture.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/tasks/SpecMov.h"
#include "world/AudioSystem.h"
#include "world/characters/RoleCharacter.h"

namespace MapTest {
namespace {

// Steps the map manager, the task tracker and the event manager through whole frames and checks
// the state they leave. GoThrough finishes a task carrying a door click and a movie; the tracker
// fits the movie to that door, and PlayToEnd steps until nothing runs. Map id, validity and
// weather are static members of MapMgr, so the tests set them by hand before the parts that depend
// on them. The last test needs no movie and works on the map's lamp directly.
constexpr int32_t kPlayer = 1;
constexpr int32_t kUncle = 1006;

class MapStoryTest : public MapFixture {
protected:
    MapStoryTest() {
        StartGame(EDay::第一天);
        Saves().CurrentDay(EDay::第一天);
    }

    // Finishes a task that waits on the door and plays its movie to the end.
    void GoThrough(EGameMap map, int32_t door, int32_t tid) {
        auto task = AddTask(tid);
        // The click names both the door and its map, and the movie is fitted from these two, so
        // they must belong together: 3104 on the street, 3214 in the home.
        task->evt = Click(door, map);
        auto movie = std::make_shared<SpecMov>();
        movie->movName = "e-场景切换";
        task->SpeMovs.push_back(movie);
        tracker->Finish(task);
        PlayToEnd();
    }
    void PlayToEnd() {
        EventMgr& events = *GameFacade::GetEventMgr();
        // The limit of 600 frames turns a movie that hangs into a failed check instead of an
        // endless loop.
        for (int frames = 0; events.IsRun() && frames < 600; ++frames) Step();
        EXPECT_FALSE(events.IsRun());
        Step();
    }
};

TEST_F(MapStoryTest, TheDoorsLeadBetweenTheStreetAndTheHomeWithThePlayerAtTheEntrance) {
    Enter(EGameMap::主街道);
    // Entering the map through the fixture does not leave it valid, so the flag is set by hand
    // before the door is used.
    MapMgr::MapIsValid = true;

    GoThrough(EGameMap::主街道, 3104, 140001);
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::家);
    EXPECT_TRUE(MapMgr::MapIsValid);
    EXPECT_EQ(Count("判断对象 = 3104"), 1);
    RoleCharacter* player = maps->FoundRole(kPlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, 96 - 2) << "inside the home's right border";
    EXPECT_FLOAT_EQ(player->characterScale, 1.5f);
    EXPECT_EQ(maps->GetNowPlayer(), player);
    ASSERT_TRUE(maps->nowMap);
    EXPECT_EQ(maps->nowMap->currentMotion, 0) << "the movie refreshed the map's weather";

    GoThrough(EGameMap::家, 3214, 140002);
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_EQ(MapMgr::lastMapId, EGameMap::家);
    // The movie creates the player anew on the other map, so the role is looked up again and the
    // pointer from the home is not used any more.
    player = maps->FoundRole(kPlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, 162.5f) << "at the stairs";
    EXPECT_FLOAT_EQ(player->directionX, -1) << "coming in from the right";
    EXPECT_NE(maps->FoundRole(kUncle), nullptr) << "the street's NPC of the morning";
    ASSERT_TRUE(AudioSystem::Get().currentBgm);
    EXPECT_EQ(AudioSystem::Get().currentBgm->audioId, 3u);
    EXPECT_EQ(Count("读取演出文件：Movies/事件/e-场景切换.gmov"), 2);
}

TEST_F(MapStoryTest, ASavingTaskWritesTheMapIntoItsSlotAndLoadingTheSlotRebuildsIt) {
    Enter(EGameMap::主街道);
    MapMgr::MapIsValid = true;
    GoThrough(EGameMap::主街道, 3104, 140001);
    GoThrough(EGameMap::家, 3214, 140002);
    ASSERT_NE(maps->FoundRole(kPlayer), nullptr);
    // The position is copied, because the role it comes from is replaced once the maps change
    // below.
    const Engine::Vector3 standing = maps->FoundRole(kPlayer)->GetTransform().Position();

    constexpr int32_t kSaving = 200090;
    constexpr int32_t kNext = 200091;
    auto saving = AddTask(kSaving);
    saving->saveType = ETaskSaveType::带下一任务存档;
    // The number picks the slot: GetSave(2) reads the same one back below.
    saving->plotId = 2;
    saving->next.push_back(kNext);
    // The next task waits for a click that does not come, so it stays running until it is given
    // up.
    AddTask(kNext)->evt = Click(2001);
    tracker->Finish(saving);
    // With the next task gone from the tracker, finding it after the load proves that the load
    // started it.
    tracker->GiveUp(kNext);
    // Gives the save its frames to reach the disk before the file is read back.
    Step(10);

    const auto stored = SaveFiles::ImportSaveData<ManualSave>(SaveFiles::GetSaveFileName(SaveFiles::kManual));
    ASSERT_TRUE(stored);
    const auto slot = stored->GetSave(2);
    ASSERT_TRUE(slot && slot->originMapData);
    const TempMapData& snapshot = *slot->originMapData;
    EXPECT_EQ(snapshot.nowMap, EGameMap::主街道);
    EXPECT_EQ(snapshot.bgmId, 3);
    ASSERT_EQ(snapshot.roleList.size(), 1u) << "the uncle walks as a passer-by; the map places him again";
    EXPECT_EQ(snapshot.roleList[0]->characterId, kPlayer);
    EXPECT_TRUE(snapshot.roleList[0]->allowControl);
    EXPECT_EQ(snapshot.cameraBind, kPlayer);

    // Leaves the saved map first, so that the street checked below can have come from the slot
    // alone.
    Enter(EGameMap::家);
    tracker->LoadSave(*slot);
    PlayToEnd();
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_TRUE(MapMgr::MapIsValid);
    const RoleCharacter* player = maps->FoundRole(kPlayer);
    ASSERT_NE(player, nullptr);
    // The player must stand where the snapshot was taken, which is compared with the copy made
    // before saving.
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, standing.x);
    EXPECT_FLOAT_EQ(player->GetTransform().Position().y, standing.y);
    EXPECT_TRUE(player->allowControl);
    EXPECT_NE(maps->FoundRole(kUncle), nullptr);
    EXPECT_TRUE(tracker->IsContantTask(kNext)) << "the saving task's next task starts once the map stands";
    EXPECT_EQ(Count("读档加载下一个任务：任务200090"), 1);
}

TEST_F(MapStoryTest, ThePlayersFollowerComesAlongThroughTheDoorAStepBehind) {
    Enter(EGameMap::主街道);
    MapMgr::MapIsValid = true;
    GoThrough(EGameMap::主街道, 3104, 140001);
    RoleCharacter* player = maps->FoundRole(kPlayer);
    ASSERT_NE(player, nullptr);
    auto maelis = std::make_shared<CharacterOperation>();
    maelis->characterId = 2;
    maelis->idleType = EIdleType::站姿0闲置;
    ASSERT_NE(maelis->Create(), nullptr);
    // This link is what makes the converter append two steps for the follower, one to create her
    // and one to make her follow.
    player->followerId = 2;

    Engine::List<std::shared_ptr<BaseEvent>> steps = TrackMgr::ImportEvent("e-场景切换", false)->events;
    // The converter changes the list in place, so the old size is also the index of the first step
    // it adds.
    const size_t stored = steps.size();
    MovieConverter::ConvertMap("e-场景切换", steps, MapMgr::nowMapId, EGameMap::家, 3214);
    ASSERT_EQ(steps.size(), stored + 2);
    const auto& create = static_cast<CharacterOperation&>(*steps[stored]);
    EXPECT_EQ(create.eCharacterOperation, ECharacterOperation::创建角色);
    EXPECT_EQ(create.characterId, 2);
    EXPECT_EQ(create.idleType, EIdleType::站姿0闲置);
    EXPECT_FLOAT_EQ(create.initPosition.x, 162.5f - 1.5f) << "behind the player, who comes in from the right";
    // The size is the street's 1.2, not the home's 1.5, since the step is fitted to the map she
    // arrives on.
    EXPECT_FLOAT_EQ(create.scale, 1.2f);
    EXPECT_TRUE(create.bools[BaseEvent::kMainLine]);
    const auto& follow = static_cast<CharacterOperation&>(*steps[stored + 1]);
    EXPECT_EQ(follow.eCharacterOperation, ECharacterOperation::角色跟随);
    EXPECT_EQ(follow.aimCharacterId, kPlayer);

    // The list above was converted by hand and not played; this sends the same door through the
    // tracker and plays it.
    GoThrough(EGameMap::家, 3214, 140002);
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    ASSERT_NE(maps->FoundRole(2), nullptr) << "she came along";
}

TEST_F(MapStoryTest, TheDeskLampCounterReplaysTheHomeAtNightAndTheFlickerKeepsTogglingIt) {
    MapMgr::weatherCur = EMapWeather::夜晚;
    Map& home = Enter(EGameMap::家);
    // With -1 the map picks the motion itself, here from the night and the lamp being off.
    home.PlayAnimation(-1, false);
    EXPECT_EQ(home.currentMotion, Map::kLampOffNight);
    Saves().SetCount(ECountOperation::台灯, 1);
    EXPECT_EQ(home.currentMotion, Map::kLampOnNight) << "a changed lamp replays the map";
    // Both motions are added up, so a replay shows in the sum whichever of the two it plays.
    const int replays = Count("场景动画：22") + Count("场景动画：21");
    Saves().SetCount(ECountOperation::台灯, 1);
    EXPECT_EQ(Count("场景动画：22") + Count("场景动画：21"), replays) << "the same value replays nothing";

    // The map is not valid yet, so this call must leave the lamp at 1.
    home.FlashingLamp(true);
    EXPECT_EQ(proxy->saveData->lampState, 1) << "not before the map is valid";
    MapMgr::MapIsValid = true;
    home.FlashingLamp(true);
    // Switching on again must not toggle again: the first call takes the lamp from 1 to 0, and a
    // second toggle would bring it back to 1.
    home.FlashingLamp(true);
    EXPECT_EQ(proxy->saveData->lampState, 0) << "one toggle at once, however often it is switched on";
    int toggles = 0;
    // The count starts from 0, the state just checked. 120 frames are two seconds, so the longest
    // pause gives 2 / 0.6, or 3 full toggles, and the shortest 2 / 0.2, or 10.
    for (int frame = 0, last = 0; frame < 120; ++frame) {
        Step();
        if (proxy->saveData->lampState != last) ++toggles;
        last = proxy->saveData->lampState;
    }
    EXPECT_GE(toggles, 3) << "every 0.2 to 0.6 s for two seconds";
    EXPECT_LE(toggles, 10);
    home.FlashingLamp(false);
    const int lamp = proxy->saveData->lampState;
    // 60 frames are one second, longer than the longest pause of 0.6 s, so a flicker still running
    // would have toggled the lamp.
    Step(60);
    EXPECT_EQ(proxy->saveData->lampState, lamp);
}

}  // namespace
}  // namespace MapTest
