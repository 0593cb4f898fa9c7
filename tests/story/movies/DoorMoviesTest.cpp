// The sample scene-change movies taken through the street's stairs door by a finishing task: the tracker
// fits each file to the door at its own layout, and playing it leaves the player at the home's entrance.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "story/maps/MapFixture.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/tasks/SpecMov.h"
#include "world/AudioSystem.h"
#include "world/EAudioId.h"
#include "world/characters/RoleCharacter.h"

namespace MapTest {
namespace {

// Runs one test body over four scene-change movies that differ in their steps, their player or
// their music. The tracker converts the movie when the task is finished, and the test compares the
// running steps with a fresh import of the file: the map change and the player's creation may
// differ, the rest must not. It then steps the movie to its end and checks the map, the player and
// the music left behind. The step indices come from the DoorCase, so they must match the layout of
// the sample files.
constexpr int32_t kStairs = 3104;
constexpr uint32_t kPlaying = static_cast<uint32_t>(EAudioId::主题曲);
constexpr uint32_t kHomeByDay = static_cast<uint32_t>(EAudioId::日常);

struct DoorCase {
    const char* name;
    const char* movie;
    size_t change;  // the step that changes the map; the player is created two steps later
    int32_t player;
    uint32_t music;  // playing once the movie is over

    // Without this gtest would print the case as raw bytes in its messages.
    friend void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.movie; }
};

class DoorMoviesTest : public MapFixture, public ::testing::WithParamInterface<DoorCase> {
protected:
    DoorMoviesTest() {
        StartGame(EDay::第一天);
        Saves().CurrentDay(EDay::第一天);
    }
};

TEST_P(DoorMoviesTest, TheTrackerFitsTheFileToTheDoorAndThePlayerArrivesAtTheEntrance) {
    const DoorCase& c = GetParam();
    Enter(EGameMap::主街道);
    MapMgr::MapIsValid = true;
    // A known piece plays beforehand, so the movie without music can be shown to leave it alone
    // while the others replace it.
    AudioSystem::Get().UpdateBgm(kPlaying, 0, 3);

    auto task = AddTask(140001);
    task->evt = Click(kStairs, EGameMap::主街道);
    auto movie = std::make_shared<SpecMov>();
    movie->movName = c.movie;
    task->SpeMovs.push_back(movie);
    tracker->Finish(task);

    // Checked before the import below, which must not add to this count.
    EXPECT_EQ(Count("读取演出文件：Movies/事件/" + std::string(c.movie) + ".gmov"), 1);
    EventMgr& events = *GameFacade::GetEventMgr();
    ASSERT_EQ(events.runningList.size(), 1u);
    // This refers into the running event, so the steps are examined before any frame is stepped
    // that could end it.
    const auto& steps = events.runningList.front()->events;
    const auto stored = TrackMgr::ImportEvent(c.movie, false)->events;
    ASSERT_EQ(steps.size(), stored.size()) << "the stairs make no sound and the player has no follower";
    // The player's step is read at change + 2, so the list must reach beyond that index.
    ASSERT_GT(steps.size(), c.change + 2);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i == c.change || i == c.change + 2) continue;
        EXPECT_EQ(steps[i]->SaveString(), stored[i]->SaveString()) << "step " << i << " is the file's";
    }

    // A step of another class gives null here, so a changed layout fails the assertion instead of
    // being misread.
    const auto* change = dynamic_cast<const SceneOperation*>(steps[c.change].get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->eMapOperation, EMapOperation::创建场景);
    EXPECT_EQ(change->map, EGameMap::家);
    const auto* player = dynamic_cast<const CharacterOperation*>(steps[c.change + 2].get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->eCharacterOperation, ECharacterOperation::创建角色);
    EXPECT_EQ(player->characterId, c.player);
    EXPECT_TRUE(player->hasSetInitPosition);
    EXPECT_FLOAT_EQ(player->initPosition.x, 96 - 2) << "inside the home's right border";
    EXPECT_FALSE(player->flipX) << "coming in from the left";
    EXPECT_FLOAT_EQ(player->scale, 1.5f);

    // At most 600 frames are stepped, so a stuck movie fails the next line.
    for (int frames = 0; events.IsRun() && frames < 600; ++frames) Step();
    ASSERT_FALSE(events.IsRun());
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::家);
    EXPECT_TRUE(MapMgr::MapIsValid);
    const RoleCharacter* arrived = maps->FoundRole(c.player);
    ASSERT_NE(arrived, nullptr);
    EXPECT_FLOAT_EQ(arrived->GetTransform().Position().x, 96 - 2);
    EXPECT_FLOAT_EQ(arrived->directionX, 1);
    EXPECT_TRUE(arrived->allowControl);
    ASSERT_TRUE(AudioSystem::Get().currentBgm);
    EXPECT_EQ(AudioSystem::Get().currentBgm->audioId, c.music);
    // Comparing with an empty list prints the logged errors when the check fails.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The movie without a mask lacks the first step, so its map change is step 0 and its player step
// 2, against 1 and 3 for the others. The plain names label the tests because gtest allows just
// letters, digits and underscores there, which rules out the movie names.
INSTANTIATE_TEST_SUITE_P(SceneChanges, DoorMoviesTest,
                         ::testing::Values(DoorCase{"Standard", "e-场景切换", 1, 1, kHomeByDay},
                                           DoorCase{"NoMask", "e-场景切换(无遮罩)", 0, 1, kHomeByDay},
                                           DoorCase{"NoMusic", "e-场景切换(无Bgm)", 1, 1, kPlaying},
                                           DoorCase{"AsTeodra", "e-场景切换(Teodra)", 1, 3, kHomeByDay}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MapTest
