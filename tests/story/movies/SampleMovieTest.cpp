// The sample package's evening movie in a started game, played headless from its file: every family of
// steps in one movie, and the state and log lines it leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/saves/OpenData.h"
#include "data/saves/SystemSave.h"
#include "engine/input/ScriptedInput.h"
#include "story/maps/MapFixture.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"
#include "world/characters/RoleCharacter.h"

namespace MapTest {
namespace {

constexpr int32_t kShopkeeper = 2;
constexpr int32_t kLine = 8;  // the step of the shopkeeper's line

class EveningMovieTest : public MapFixture {};

TEST_F(EveningMovieTest, TheEveningStreetMovieLeavesTheMapTheWalkTheMusicLockAndTheCounts) {
    StartGame();
    const SystemSave& settings = SaveService::SystemSave();
    const int32_t liking = settings.teodraHaoGanDu;
    EventMgr& events = *GameFacade::GetEventMgr();
    ASSERT_TRUE(events.PlayMovie("e-傍晚街头", true));
    ASSERT_EQ(events.runningList.size(), 1u);
    const std::shared_ptr<RunNeed> rn = events.runningList.front();

    ASSERT_TRUE(engine->StepUntil([&] { return rn->index == kLine; }, 60 * 30));
    Step(60);
    EXPECT_TRUE(events.IsRun()) << "the line waits for the player";
    EXPECT_EQ(rn->index, kLine);
    EXPECT_EQ(Count("OpenUI:UIDialog"), 1);
    EXPECT_EQ(settings.teodraHaoGanDu, liking) << "nothing after the line ran yet";
    // The player reads the line through: Return completes it, the next one closes the box, and its close
    // lets the movie go on.
    Engine::ScriptedInput& keys = engine->Platform().Script();
    bool held = false;
    ASSERT_TRUE(engine->StepUntil(
        [&] {
            held = !held;
            if (held)
                keys.PressKey(Engine::KeyCode::Return);
            else
                keys.ReleaseKey(Engine::KeyCode::Return);
            return !UIService::Instance().IsOpened(UIName::UIDialog);
        },
        60 * 10));
    keys.ReleaseKey(Engine::KeyCode::Return);
    ASSERT_TRUE(engine->StepUntil([&] { return !events.IsRun(); }, 60 * 10));

    EXPECT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_TRUE(MapMgr::MapIsValid);
    EXPECT_EQ(MapMgr::weatherCur, EMapWeather::傍晚);
    ASSERT_TRUE(maps->nowMap);
    EXPECT_EQ(maps->nowMap->currentMotion, static_cast<int32_t>(EMapWeather::傍晚));

    const RoleCharacter* shopkeeper = maps->FoundRole(kShopkeeper);
    ASSERT_NE(shopkeeper, nullptr);
    EXPECT_NEAR(shopkeeper->GetTransform().Position().x, 150, 0.5) << "walked from 110 to the shop";
    EXPECT_FLOAT_EQ(shopkeeper->directionX, 1) << "walking right, then turned back to the left";

    ASSERT_TRUE(AudioSystem::Get().currentBgm);
    EXPECT_EQ(AudioSystem::Get().currentBgm->audioId, 6u) << "the locked music, not the refused one";
    ASSERT_TRUE(proxy->saveData && proxy->saveData->openData);
    EXPECT_EQ(proxy->saveData->openData->bgmLock, 6);

    EXPECT_EQ(settings.phone, 2) << "set";
    EXPECT_EQ(settings.teodraHaoGanDu, liking + 5) << "added twice";

    for (const std::string line :
         {"读取演出文件：Movies/事件/e-傍晚街头.gmov", "创建地图：主街道", "设置天气时段：傍晚",
          "场景动画：傍晚", "锁定bgm：主题曲", "bgm已锁定，当前bgm无法播放：推理"})
        EXPECT_EQ(Count(line), 1) << line;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace MapTest
