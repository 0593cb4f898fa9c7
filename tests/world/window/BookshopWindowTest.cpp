// Inside the bookshop on day three, drawn in a window: the shopkeeper asks the heroine in off the street,
// and both stand framed on its floorboards, she before the shelves and he by the counter on her right.
// After the truth is told she steps out of the door onto the street again. The frames are saved beside the
// test's temporary files.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "support/FigureWindow.h"
#include "support/FramePixels.h"
#include "ui/UIService.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int kSecond = 60;  // frames
constexpr int32_t kHeroine = 1;
constexpr int32_t kShopkeeper = 2;

class BookshopWindowTest : public EngineTest::FigureWindowTest {
protected:
    // Plays the movie until `until` holds or it ends.
    bool Play(const std::string& movie, const std::function<bool()>& until = [] { return false; }) {
        EventMgr* events = GameFacade::GetEventMgr();
        return events && events->PlayMovie(movie, true) && ReadOn(until);
    }
};

TEST_F(BookshopWindowTest, TheShopkeeperAsksHerInAndBothStandFramedInsideTillSheStepsOut) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Play("3-雨停清晨"));
    // In the shop the first line he says opens over them once the mask has lifted.
    ASSERT_TRUE(Play("3-书店对质", [] {
        return MapMgr::nowMapId == EGameMap::书店 && UIService::Instance().IsOpened(UIName::UIDialog);
    }));
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::书店);
    for (int i = 0; i < kSecond; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "bookshop.png");

    MapMgr* maps = GameFacade::GetMapMgr();
    ASSERT_TRUE(maps);
    EngineTest::Footprint found[2];
    for (const int32_t id : {kHeroine, kShopkeeper}) {
        SCOPED_TRACE(id);
        RoleCharacter* role = maps->FoundRole(id);
        ASSERT_NE(role, nullptr);
        found[id == kShopkeeper] = Find(*role, [](EngineTest::FigureRgb) { return true; });
        ExpectFramed(found[id == kShopkeeper]);
    }
    // He stands right of her, on the same floor.
    EXPECT_GT(found[1].left, found[0].right);
    EXPECT_NEAR(found[0].bottom, found[1].bottom, Height() / 30);

    // The truth told, the movie takes her out of the door onto the street, hers to walk again.
    ASSERT_TRUE(ReadOn());
    ASSERT_TRUE(Play("3-真相"));
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    for (int i = 0; i < kSecond; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "bookshop-out.png");
    RoleCharacter* heroine = maps->FoundRole(kHeroine);
    ASSERT_NE(heroine, nullptr);
    ExpectFramed(Find(*heroine, [](EngineTest::FigureRgb) { return true; }));
}

}  // namespace
