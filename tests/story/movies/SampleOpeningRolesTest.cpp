// The sample package's opening and the movie after it in a started game: the opening has no map yet, so
// its roles wait for the street the next movie builds, which creates the heroine once more.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/StoryFixture.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

constexpr int32_t kHeroine = 1;
constexpr int32_t kShopkeeper = 2;

class SampleOpeningRolesTest : public StoryFixture {
protected:
    // Day one begins in the rain; the weather is the process's, so the next test starts by day.
    ~SampleOpeningRolesTest() override { MapMgr::weatherCur = MapMgr::weatherLast = EMapWeather::白天; }
    int Roles(int32_t id) {
        int n = 0;
        for (RoleCharacter* role : engine->GetWorld().FindObjectsOfType<RoleCharacter>()) n += role->CharacterId() == id;
        return n;
    }
    // The movie to its end, the player reading each line through.
    bool PlayThrough(const std::string& movie) {
        EventMgr& events = *GameFacade::GetEventMgr();
        if (!events.PlayMovie(movie, true)) return false;
        return engine->StepUntil(
            [&] {
                GameFacade::Get()->CallStopRoutine();
                return !events.IsRun();
            },
            1200);
    }
};

TEST_F(SampleOpeningRolesTest, TheOpeningsRolesStandOnceOnTheStreetOfTheNextMovie) {
    StartGame(EDay::开场);
    engine->Step();
    ASSERT_TRUE(PlayThrough("0-开场序幕"));
    EXPECT_EQ(Roles(kHeroine), 1);
    EXPECT_EQ(Roles(kShopkeeper), 1);

    ASSERT_TRUE(PlayThrough("0-书店门前"));
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_EQ(Roles(kHeroine), 1);
    EXPECT_LE(Roles(kShopkeeper), 1);
    const MapMgr& maps = *GameFacade::GetMapMgr();
    for (RoleCharacter* role : engine->GetWorld().FindObjectsOfType<RoleCharacter>())
        EXPECT_TRUE(role->GetTransform().IsChildOf(*maps.nowMapTrans)) << role->GetSceneObject().Name();
    ASSERT_NE(maps.FoundRole(kHeroine), nullptr);
    EXPECT_TRUE(maps.FoundRole(kHeroine)->allowControl) << "the player walks the one heroine";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
