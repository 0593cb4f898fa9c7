// Door movies fitted to the door used, and characters moved into the current map's frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/startup/ZephConfig.h"
#include "story/maps/MapData.h"
#include "story/maps/MapMgr.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/SceneOperation.h"

namespace Zeph {
namespace {

using Steps = Engine::List<std::shared_ptr<BaseEvent>>;

// The main street's right portal leads to its left portal (3000), placed here at x -20 with a preset x of
// 0.5, as a door of a wider town would.
class MovieConverterTest : public ::testing::Test {
protected:
    // The tables are static, so they are filled before any conversion. InitMapConvert must come
    // first: the street's preset is looked up right after it and dereferenced without a check.
    MovieConverterTest() {
        ZephConfig::InitMapConvert();
        RoleCameraPos& street = *ZephConfig::roleCameraPosDic.Find(EGameMap::主街道);
        street.characterPos.x = 0.5f;
        // Replaces the map data with a set to which one portal is added, so the expected x can be
        // worked out from the numbers given here.
        ZephConfig::mapData = std::make_shared<MapData>();
        auto portal = std::make_shared<MapObj>();
        portal->objectId = static_cast<EObjectId>(3000);
        portal->pos = SVector3(-20, 0, 0);
        ZephConfig::mapData->GetMap(EGameMap::主街道)->objList.push_back(portal);
    }
    ~MovieConverterTest() override {
        // The tables are built afresh by the next test.
        ZephConfig::mapNav.reset();
        ZephConfig::roleCameraPosDic = {};
        ZephConfig::passersbyDic = {};
        ZephConfig::soundEffectDic = {};
        ZephConfig::mapData.reset();
        // The current map is static too, and a value left behind would steer the next test's
        // conversions.
        MapMgr::nowMapId = EGameMap::None;
    }

    // The standard layout: mask, map change, camera, player; the no-mask movie lacks the first step.
    static Steps Movie(bool withMask) {
        Steps steps;
        if (withMask) steps.push_back(std::make_shared<CameraOperation>());
        auto change = std::make_shared<SceneOperation>();
        // The bookshop is not the target of any door used here, so finding it afterwards means the
        // step was left as stored.
        change->map = EGameMap::书店;
        steps.push_back(change);
        steps.push_back(std::make_shared<CameraOperation>());
        auto player = std::make_shared<CharacterOperation>();
        // The converter is expected to put 1 or 3 here, so 9 stands out if the step was not
        // touched.
        player->characterId = 9;
        steps.push_back(player);
        return steps;
    }
};

TEST_F(MovieConverterTest, ADoorPlacesThePlayerAtItsEntranceOnTheTargetMap) {
    struct Case {
        std::string movie;
        size_t change;
        int32_t player;
    };
    // The numbers are the indices of the map change and the player, which is two steps further on:
    // 1 and 3 with the mask, 0 and 2 without.
    for (const Case& c : {Case{"e-场景切换", 1, 3}, Case{"e-场景切换(无遮罩)", 0, 2},
                          Case{"e-场景切换(Teodra)", 1, 3}}) {
        SCOPED_TRACE(c.movie);
        Steps steps = Movie(c.change == 1);
        // Door 3001 links to portal 3000 on the same street, so the map is both start and target,
        // and the entrance is the portal added in the constructor.
        MovieConverter::ConvertMap(c.movie, steps, EGameMap::主街道, EGameMap::主街道, 3001);
        // The sum counts the steps up to the player: 1 + 3 = 4 with the mask and 0 + 3 = 3
        // without.
        ASSERT_EQ(steps.size(), c.change + 3) << "no follower: nothing is added";
        EXPECT_EQ(static_cast<SceneOperation&>(*steps[c.change]).map, EGameMap::主街道);
        const auto& player = static_cast<CharacterOperation&>(*steps[c.player]);
        // 3000 is a border entrance entered from the right: -20 + 2 + 0.5.
        EXPECT_FLOAT_EQ(player.initPosition.x, -17.5f);
        EXPECT_FLOAT_EQ(player.initPosition.y, 0.1f);
        EXPECT_FLOAT_EQ(player.initPosition.z, -0.11f);
        EXPECT_TRUE(player.hasSetInitPosition);
        EXPECT_TRUE(player.flipX);
        EXPECT_FLOAT_EQ(player.scale, 1.2f);
        EXPECT_EQ(player.characterId, c.movie == "e-场景切换(Teodra)" ? 3 : 1);
    }
}

TEST_F(MovieConverterTest, WithoutAMapTheDoorsOwnMapIsTheTarget) {
    Steps steps = Movie(true);
    // There is no current map and no door id, so the map given as fourth argument becomes the
    // target. The player takes the home's height of 0.2 and size of 1.5, where the street would
    // give 0.1 and 1.2.
    MovieConverter::ConvertMap("e-场景切换", steps, EGameMap::None, EGameMap::家, 0);
    EXPECT_EQ(static_cast<SceneOperation&>(*steps[1]).map, EGameMap::家);
    const auto& player = static_cast<CharacterOperation&>(*steps[3]);
    EXPECT_EQ(player.initPosition, SVector3(0, 0.2f, -0.11f));
    EXPECT_FALSE(player.flipX);
    EXPECT_FLOAT_EQ(player.scale, 1.5f);
}

TEST_F(MovieConverterTest, ADoorWithoutALinkOrAMapWithoutAPresetLeavesThePlayerAsStored) {
    Steps unlinked = Movie(true);
    // Object 2001 has no link, so there is no target, and neither the map nor the player is
    // changed.
    MovieConverter::ConvertMap("e-场景切换", unlinked, EGameMap::主街道, EGameMap::主街道, 2001);
    EXPECT_EQ(static_cast<SceneOperation&>(*unlinked[1]).map, EGameMap::书店);
    EXPECT_FALSE(static_cast<CharacterOperation&>(*unlinked[3]).hasSetInitPosition);

    // Door 3104 still links to the home, but the home has no preset to place anyone with.
    ZephConfig::roleCameraPosDic.Remove(EGameMap::家);
    Steps home = Movie(true);
    MovieConverter::ConvertMap("e-场景切换", home, EGameMap::主街道, EGameMap::主街道, 3104);
    // The two steps are converted separately: the map is set although the player keeps his stored
    // place.
    EXPECT_EQ(static_cast<SceneOperation&>(*home[1]).map, EGameMap::家);
    EXPECT_FALSE(static_cast<CharacterOperation&>(*home[3]).hasSetInitPosition);
}

TEST_F(MovieConverterTest, AMovieOfAnotherLayoutIsLeftAsStored) {
    // A camera sits at index 1, where the map change belongs, and there is no step 3 for the
    // player. The converter has to notice both before it casts or indexes.
    Steps steps;
    steps.push_back(std::make_shared<CameraOperation>());
    steps.push_back(std::make_shared<CameraOperation>());
    MovieConverter::ConvertMap("e-场景切换", steps, EGameMap::主街道, EGameMap::主街道, 3001);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(MovieConverterTest, CreatedCharactersTakeTheCurrentMapsPresetAndNpcsTheCrowdsPlacement) {
    MapMgr::nowMapId = EGameMap::主街道;
    CharacterOperation role;
    role.characterId = 2;
    // The position is the return value, while the size is written into the operation passed in, so
    // both have to be checked.
    EXPECT_FLOAT_EQ(MovieConverter::ConverCharacterPosition(role).y, 0.1f);
    EXPECT_FLOAT_EQ(role.scale, 1.2f);

    CharacterOperation npc;
    npc.characterId = 1006;
    npc.scale = 1;
    const Engine::Vector3 p = MovieConverter::ConverCharacterPosition(npc);
    EXPECT_FLOAT_EQ(p.y, 0.2f);
    EXPECT_FLOAT_EQ(p.z, -0.1f);
    // The two factors multiply: the street's 1.2 times the crowd's 0.97 gives 1.164, from a stored
    // size of 1.
    EXPECT_FLOAT_EQ(npc.scale, 1.2f * 0.97f);

    // Without a current map there is no preset, so the position stays at zero and the size of 2 is
    // kept.
    MapMgr::nowMapId = EGameMap::None;
    CharacterOperation nowhere;
    nowhere.characterId = 1006;
    nowhere.scale = 2;
    EXPECT_EQ(MovieConverter::ConverCharacterPosition(nowhere), Engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(nowhere.scale, 2);
}

TEST_F(MovieConverterTest, PassersbyAreMovedSizedAndSpedOnlyOnStreetsWithACrowd) {
    MapMgr::nowMapId = EGameMap::主街道;
    CharacterOperation walker;
    walker.initPosition = SVector3(3, 0, 0);
    walker.moveSpeed = 2;
    MovieConverter::ConverPassersbyTransform(walker);
    // The x stays at 3; the height and depth, stored as 0, become the crowd's 0.2 and -0.1.
    EXPECT_EQ(walker.initPosition, SVector3(3, 0.2f, -0.1f));
    // Unlike the NPC above, a passer-by gets the crowd's 0.97 here without the street's 1.2.
    EXPECT_FLOAT_EQ(walker.scale, 0.97f);
    EXPECT_TRUE(walker.hasSetInitPosition);
    // A stored speed of 2 becomes 1.8, nine tenths of it.
    EXPECT_FLOAT_EQ(walker.moveSpeed, 1.8f);

    // The home has no crowd, so the operation must come back unchanged, without a position set.
    MapMgr::nowMapId = EGameMap::家;
    CharacterOperation indoors;
    indoors.moveSpeed = 2;
    MovieConverter::ConverPassersbyTransform(indoors);
    EXPECT_FALSE(indoors.hasSetInitPosition);
    EXPECT_FLOAT_EQ(indoors.moveSpeed, 2);
}

}  // namespace
}  // namespace Zeph
