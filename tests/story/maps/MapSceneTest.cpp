// The map scene: the loading wait of each running mode, the set-up values of the sample maps, the
// animation states with the desk lamp, the music table, the ambient sounds and the NPC placement rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/MapFixture.h"
#include "core/startup/SetupConfig.h"
#include "story/maps/NpcConfig.h"
#include "story/maps/NpcData.h"
#include "story/tasks/PlayerEventListener.h"
#include "world/AudioSystem.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace MapTest {
namespace {

// One loading case: the running mode the game boots in, whether the map is restored, and the
// expected wait in seconds.
struct Wait {
    ERunningMode mode;
    bool restore;
    float limit;
};

class MapLoadingTest : public MapFixture, public ::testing::WithParamInterface<Wait> {
protected:
    // The mode has to reach the fixture's constructor, since the game boots there. GetParam is
    // static and its value is set before the test object is built, so it can be used here, ahead
    // of the parameter base class.
    MapLoadingTest() : MapFixture(GetParam().mode) {}
};

TEST_P(MapLoadingTest, TheMapBecomesValidOnceItsWaitIsOverAndThenRunsItsCallbackOnce) {
    int loaded = 0;
    maps->ChangeMap(EGameMap::主街道, GetParam().restore, [&] { ++loaded; });
    Step();
    // Six seconds is merely a cap above the longest expected wait of 5, so a map that does not
    // become valid ends the loop and fails the test instead of hanging it.
    const float waited = UntilValid(6);
    EXPECT_TRUE(MapMgr::MapIsValid);
    // The lower bound gives half a frame for rounding in the summed time, and the upper one allows
    // two frames of delay. For a wait of 0.5 s the accepted range is about 0.492 to 0.533 s.
    EXPECT_GE(waited, GetParam().limit - kFrame / 2) << "not valid before the wait is over";
    EXPECT_LE(waited, GetParam().limit + 2 * kFrame);
    // The callback is checked one frame after the map became valid. The 40 frames that follow show
    // that it does not run again.
    Step();
    EXPECT_EQ(loaded, 1);
    Step(40);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(LoggedStart("地图加载时间："));
}

INSTANTIATE_TEST_SUITE_P(Modes, MapLoadingTest,
                         ::testing::Values(Wait{ERunningMode::None, false, 5.0f},
                                           Wait{ERunningMode::正常运行, true, 0.0f},
                                           Wait{ERunningMode::测试演出, false, 0.5f}));

struct SetUpCase {
    EGameMap map;
    Engine::Vector3 camera;
    float mapZ;
    std::string distanceLog;
};

class MapSetUpTest : public MapFixture, public ::testing::WithParamInterface<SetUpCase> {};

// The expected values are derived the same way as in the map: the depth is the distance from the
// camera to mapZ. On the street that is 44.6 + 2.15 = 46.75, and half of it, 23.375, is the
// talking distance. The walking speed adds the default role position's z to the depth and divides
// by 2.5.
TEST_P(MapSetUpTest, TheMapPlacesTheCameraAndDerivesTalkingDistanceAndWalkingSpeed) {
    const SetUpCase& c = GetParam();
    Enter(c.map);
    SceneCameraMgr& camera = *GameFacade::GetCameraMgr();
    ASSERT_TRUE(camera.rootCamTrans);
    const Engine::Vector3 at = camera.rootCamTrans->Position();
    EXPECT_FLOAT_EQ(at.x, c.camera.x);
    EXPECT_FLOAT_EQ(at.y, c.camera.y);
    EXPECT_FLOAT_EQ(at.z, c.camera.z);
    EXPECT_FLOAT_EQ(ZephConfig::mapZ, c.mapZ);
    const float depth = c.mapZ - c.camera.z;
    EXPECT_FLOAT_EQ(ZephConfig::npcDialogDistance, depth / 2);
    EXPECT_FLOAT_EQ(ZephConfig::WalkSpeed, (ZephConfig::GetDefaultRolePos(c.map).z + depth) / 2.5f);
    EXPECT_EQ(Count(c.distanceLog), 1);
    EXPECT_TRUE(LoggedStart("角色默认移动速度(" + NameOf(c.map) + ")-"));
}

// The home map reaches the same depth from other numbers, 44.75 + 2 = 46.75, so both cases expect
// 23.375.
INSTANTIATE_TEST_SUITE_P(
    SampleMaps, MapSetUpTest,
    ::testing::Values(SetUpCase{EGameMap::主街道, {120, 0, -2.15f}, 44.6f, "主街道npc对话有效距离：23.375"},
                      SetUpCase{EGameMap::家, {40, 0.1f, -2}, 44.75f, "家npc对话有效距离：23.375"}));

// A map component of its own for any map id, as the map manager's template would carry.
class MapRulesTest : public MapFixture {
protected:
    // Puts a bare Map component on an empty object, with no template and no ChangeMap. GetMapBgmId
    // takes no map argument, so the id set here is what tells one table row from another.
    Map& Standalone(EGameMap map) {
        MapMgr::nowMapId = map;
        return engine->GetWorld().CreateObject("地图").AddComponent<Map>();
    }
};

TEST_F(MapRulesTest, TheMusicFollowsTheMapItsStateTheWeatherAndTheDay) {
    struct Case {
        int32_t map;
        int32_t motion;
        EMapWeather weather;
        EDay day;
        uint32_t music;
    };
    // Rows are best read in groups that differ in one input. On map 0 by day, state 101 gives 7,
    // state 102 gives 0 and state 0 gives 3. On map 1 at night in state 2, day 11 gives 10 and day
    // 12 gives 12.
    const Case cases[] = {
        {0, 101, EMapWeather::白天, EDay::第一天, 7},     {0, 102, EMapWeather::白天, EDay::第一天, 0},
        {0, 0, EMapWeather::白天, EDay::第一天, 3},       {5, 0, EMapWeather::白天, EDay::第一天, 0},
        {16, 2, EMapWeather::夜晚, EDay::第一天, 0},      {8, 4, EMapWeather::白天, EDay::第一天, 8},
        {8, 0, EMapWeather::傍晚, EDay::第一天, 11},      {11, 101, EMapWeather::白天, EDay::第一天, 0},
        {11, 1, EMapWeather::傍晚, EDay::第一天, 1},      {12, 1, EMapWeather::傍晚, EDay::第一天, 1},
        {7, 1, EMapWeather::傍晚, EDay::第一天, 11},      {14, 0, EMapWeather::白天, EDay::第一天, 2},
        {15, 2, EMapWeather::夜晚, EDay::第一天, 2},      {1, 3, EMapWeather::阴天, EDay::第一天, 1},
        {1, 2, EMapWeather::夜晚, static_cast<EDay>(11), 10}, {1, 2, EMapWeather::夜晚, static_cast<EDay>(12), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "map " << c.map << " state " << c.motion << " day "
                                          << static_cast<int>(c.day));
        Map& map = Standalone(static_cast<EGameMap>(c.map));
        // The state is written directly instead of being played, so only the lookup is under test.
        // With the argument true the answer is 0 for each row.
        map.currentMotion = c.motion;
        MapMgr::weatherCur = c.weather;
        Saves().CurrentDay(c.day);
        EXPECT_EQ(map.GetMapBgmId(false), c.music);
        EXPECT_EQ(map.GetMapBgmId(true), 0u);
    }
    // The lock is kept in the save data of a started game, so the game starts only after the table
    // has been checked without a lock.
    StartGame();
    proxy->saveData->openData->bgmLock = 6;
    EXPECT_EQ(Standalone(EGameMap::纯黑家).GetMapBgmId(false), 6u) << "the lock wins over every map";
}

// A state of -1 asks for the one that belongs to the weather, while other values are requests. The
// lamp matters at home in two situations: at night, and under an overcast sky when state 1 or 2 is
// requested. Overcast with -1 stays 3, and a lamp value of 7, neither on nor off, leaves the plain
// night state 2.
TEST_F(MapRulesTest, AtHomeTheDeskLampDecidesTheNightAndOvercastStates) {
    StartGame();
    struct Case {
        EGameMap map;
        EMapWeather weather;
        int32_t motion;
        int32_t lamp;
        int32_t state;
    };
    const Case cases[] = {
        {EGameMap::家, EMapWeather::夜晚, -1, 1, Map::kLampOnNight},
        {EGameMap::家, EMapWeather::夜晚, -1, 0, Map::kLampOffNight},
        {EGameMap::家, EMapWeather::阴天, -1, 0, 3},
        {EGameMap::家, EMapWeather::阴天, 2, 0, Map::kLampOffOvercast},
        {EGameMap::家, EMapWeather::阴天, 1, 1, Map::kLampOnOvercast},
        {EGameMap::家, EMapWeather::夜晚, -1, 7, 2},
        {EGameMap::家, EMapWeather::白天, -1, 1, 0},
        {EGameMap::主街道, EMapWeather::夜晚, -1, 1, 2},
        {EGameMap::主街道, EMapWeather::白天, 101, 1, 101},
    };
    // One component serves all rows because GetMapMotion receives the map as an argument.
    Map& map = Standalone(EGameMap::家);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << NameOf(c.map) << " " << NameOf(c.weather) << " " << c.motion);
        MapMgr::weatherCur = c.weather;
        proxy->saveData->lampState = c.lamp;
        EXPECT_EQ(map.GetMapMotion(c.map, c.motion), c.state);
    }
    // Five rows have the lamp on, but only the first and the fifth get as far as consulting it:
    // the others are by day or on the street.
    EXPECT_EQ(Count("判断台灯状态：打开"), 2);
}

TEST_F(MapRulesTest, PlayingAStateSetsTheAnimatorTheMusicAndTheAmbientSounds) {
    StartGame();
    struct Case {
        EGameMap map;
        EMapWeather weather;
        int32_t state;
        uint32_t music;
    };
    // No lamp state is set, so the home row also shows that a new game counts the lamp as off.
    for (const Case& c : {Case{EGameMap::主街道, EMapWeather::白天, 0, 3},
                          Case{EGameMap::家, EMapWeather::夜晚, Map::kLampOffNight, 10}}) {
        SCOPED_TRACE(NameOf(c.map));
        MapMgr::weatherCur = c.weather;
        Map& map = Enter(c.map);
        map.PlayAnimation(-1, false);
        ASSERT_TRUE(map.animator);
        EXPECT_EQ(map.animator->GetInteger("EMapMotion"), c.state);
        EXPECT_EQ(map.currentMotion, c.state);
        ASSERT_TRUE(AudioSystem::Get().currentBgm);
        EXPECT_EQ(AudioSystem::Get().currentBgm->audioId, c.music);
        ASSERT_EQ(map.mapEffectList.size(), 1u) << "the cicadas of that time of day";
        ASSERT_TRUE(map.mapEffectList[0]);
        EXPECT_TRUE(map.mapEffectList[0]->IsPlaying());
        // Pausing keeps the sound in the list, and playing resumes that same entry, so index 0
        // stays valid throughout.
        map.PauseMapEffecf();
        EXPECT_FALSE(map.mapEffectList[0]->IsPlaying());
        map.PlaySoundEffect();
        EXPECT_TRUE(map.mapEffectList[0]->IsPlaying());
        map.PlayAnimation(-1, true);
        EXPECT_FALSE(AudioSystem::Get().currentBgm) << "forbidden music fades all music out";
    }
    // Both entries come from the street round, which plays its state twice, once with music and
    // once without. The home round is at night and adds none.
    EXPECT_EQ(Count("场景动画：白天"), 2);
}

// Roles are placed when the map's state is played, so the day is set beforehand. The second call
// to PlayAnimation checks that playing again does not place them twice: the count stays at two.
TEST_F(MapRulesTest, TheSamplePlacementsOfTheDayStandOnTheStreetWithoutAmbientBehaviour) {
    Saves().CurrentDay(EDay::第一天);
    Map& street = Enter(EGameMap::主街道);
    street.PlayAnimation(-1, false);
    RoleCharacter* uncle = maps->FoundRole(1006);
    ASSERT_NE(uncle, nullptr);
    EXPECT_TRUE(uncle->forbiddenAI);
    EXPECT_EQ(uncle->sortingLayer, "Role1");
    EXPECT_FLOAT_EQ(uncle->directionX, -1) << "placed facing right";
    EXPECT_FLOAT_EQ(uncle->GetTransform().LocalPosition().x, 100);
    street.PlayAnimation(-1, false);
    EXPECT_NE(maps->FoundRole(1007), nullptr) << "the day's other placement";
    EXPECT_EQ(maps->nowMapTrans->GetSceneObject().GetComponentsInChildren<RoleCharacter>(true).size(), 2u)
        << "each placed once per map";
}

// Two placements with different rules share the street. The card player depends on the setup
// switch and on whether card 1 is missing from the save. The other is marked forbidden, so no role
// appears, yet its task is still accepted.
TEST_F(MapRulesTest, CardPlayersStandOnlyWhileTheirCardIsMissingAndForbiddenPlacementsOnlyBringTheirTask) {
    constexpr int32_t kCardPlayer = 2;  // holds card 1
    constexpr int32_t kTask = 200090;
    AddTask(kTask)->evt = Click(2001);  // waits, so it stays active once accepted
    ZephConfig::npcData = std::make_shared<NpcData>();
    const auto place = [](int32_t characterId, int32_t taskId, bool forbidden) {
        auto p = std::make_shared<NpcPosition>(characterId, 1);
        p->mapId = EGameMap::主街道;
        p->day = EDay::第一天;
        p->taskId = taskId;
        p->forbiddenCreate = forbidden;
        auto config = std::make_shared<NpcConfig>();
        config->pos.push_back(p);
        ZephConfig::npcData->data.Add(characterId, config);
    };
    place(kCardPlayer, 0, false);
    place(1006, kTask, true);
    Saves().CurrentDay(EDay::第一天);
    // The setup is global and the map fixture's destructor does not reset it, so the test swaps in
    // its own and puts the old one back at the end.
    const auto setup = ZephConfig::setupConfig;
    ZephConfig::setupConfig = std::make_shared<SetupConfig>();
    struct Case {
        bool allowCardGame;
        bool ownsCard;
        bool placed;
    };
    // Placement needs both conditions: card games allowed and the card not owned. The first row
    // fails the one and the third fails the other.
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.allowCardGame << c.ownsCard);
        ZephConfig::setupConfig->allowCardGame = c.allowCardGame;
        SaveService::SystemSave().cardIdSet.Clear();
        if (c.ownsCard) SaveService::SystemSave().cardIdSet.Add(1);
        // The task is dropped before each round, so finding it afterwards proves that this round's
        // placement brought it. Entering the street again builds a new map, on which placements
        // are made afresh.
        tracker->GiveUp(kTask);
        Enter(EGameMap::主街道).PlayAnimation(-1, false);
        EXPECT_EQ(maps->FoundRole(kCardPlayer) != nullptr, c.placed);
        EXPECT_EQ(maps->FoundRole(1006), nullptr);
        EXPECT_TRUE(tracker->IsContantTask(kTask));
    }
    // In the movie test mode neither rule applies: the card player stays away even without the
    // switch's help, and the dropped task does not come back.
    tracker->GiveUp(kTask);
    ZephConfig::runningMode = ERunningMode::测试演出;
    Enter(EGameMap::主街道).PlayAnimation(-1, false);
    EXPECT_EQ(maps->FoundRole(kCardPlayer), nullptr) << "movie tests place nobody";
    EXPECT_FALSE(tracker->IsContantTask(kTask));
    ZephConfig::setupConfig = setup;
}

// Three events stand side by side at x 120, 121 and 122. Holding right has to walk through them at
// a fixed pace, and a fresh press has to act without waiting.
TEST_F(MapRulesTest, HoldingTheDpadPicksTheNextEventOnThatSideEveryThreeTenthsOfASecond) {
    Enter(EGameMap::主街道);
    // Marks the map valid at once instead of stepping through its loading wait.
    MapMgr::MapIsValid = true;
    Engine::ScriptedInput& pad = engine->Platform().Script();
    pad.ConnectGamepad("pad");
    std::vector<InteractiveEvent*> icons;
    for (float x : {120.0f, 121.0f, 122.0f}) {
        Engine::SceneObject& o = engine->GetWorld().CreateObject("icon");
        o.GetTransform().SetPosition({x, 0, 0.5f});
        icons.push_back(&o.AddComponent<InteractiveEvent>());
        PlayerEventListener::validEvent.emplace_back(icons.back());
    }
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Set again before each frame, so the result does not depend on what a frame does with
            // the flag.
            ZephConfig::handlerActive = true;
            Step();
        }
    };
    frames(20);  // past the first 0.3 s of game time, as any game is
    // The frames at which the pick moved, counted from the press.
    pad.PressButton(Engine::GamepadButton::DpadRight);
    std::vector<int> picked;
    InteractiveEvent* last = nullptr;
    // Sixty frames are one second, enough for picks near frames 1, 19 and 37 and for one more
    // attempt, which must change nothing since no event lies further right.
    for (int frame = 1; frame <= 60; ++frame) {
        frames(1);
        if (PlayerEventListener::GetCurrentEvent() != last) picked.push_back(frame);
        last = PlayerEventListener::GetCurrentEvent();
    }
    ASSERT_EQ(picked.size(), 3u) << "then nothing is further right";
    EXPECT_EQ(picked[0], 1) << "the first press picks at once";
    for (size_t i = 1; i < picked.size(); ++i) {
        // At 60 frames a second, 0.3 s is 18 frames. The nineteenth is allowed because summed
        // frame times may fall just short of the limit.
        EXPECT_GE(picked[i] - picked[i - 1], 18) << "not again within 0.3 s";
        EXPECT_LE(picked[i] - picked[i - 1], 19);
    }
    EXPECT_EQ(last, icons[2]);
    pad.ReleaseButton(Engine::GamepadButton::DpadRight);
    // A frame must pass between release and press, so that the release is seen.
    frames(1);
    pad.PressButton(Engine::GamepadButton::DpadLeft);
    frames(1);
    EXPECT_EQ(PlayerEventListener::GetCurrentEvent(), icons[1]) << "released and pressed again: at once";
    pad.ReleaseButton(Engine::GamepadButton::DpadLeft);
    // The event list and the current event are static and refer to icons of this test's world, so
    // they are emptied before that world goes away.
    ZephConfig::handlerActive = false;
    PlayerEventListener::validEvent.clear();
    PlayerEventListener::SetCurrentEvent(nullptr);
}

}  // namespace
}  // namespace MapTest
