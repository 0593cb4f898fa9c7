// The park of the sample's second day drawn in a window as the story brings the heroine there: she stands
// in its middle and the uncle by the trees on its left, both on the gravel path of the park's picture.
// Each is found by the pixels that go when it is hidden: enough of them, in the figure's own colours, all
// inside the window with a margin round them (framed, not cut by an edge). The frame is saved beside the
// test's temporary files.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "support/FigureWindow.h"
#include "support/FramePixels.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int kSecond = 60;  // frames

class ParkWindowTest : public EngineTest::FigureWindowTest {
protected:
    bool InThePark() {
        if (!StartGame()) return false;
        EventMgr* events = GameFacade::GetEventMgr();
        if (!events || !events->PlayMovie("2-去公园", true)) return false;
        // The notice on the bookshop's door is read on.
        if (!ReadOn()) return false;
        // The camera settles on her.
        for (int i = 0; i < 3 * kSecond; ++i) runtime->RunFrame();
        maps = GameFacade::GetMapMgr();
        return !events->IsRun() && MapMgr::nowMapId == EGameMap::公园 && maps && maps->nowMapTrans;
    }

    MapMgr* maps = nullptr;
};

struct Figure {
    int32_t id;
    const char* what;
    std::function<bool(EngineTest::FigureRgb)> colour;
};

TEST_F(ParkWindowTest, TheHeroineAndTheUncleStandFramedOnTheParkPath) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(InThePark()) << "the movie brings her to the park";
    EngineTest::KeepFrame(*platform, "park.png");

    // Her coat is blue; his jacket is olive.
    const Figure figures[] = {
        {1, "the heroine", [](EngineTest::FigureRgb c) { return c.b > c.r + 30 && c.b > c.g + 20; }},
        {42, "the uncle", [](EngineTest::FigureRgb c) { return c.g > c.b + 25 && c.g >= c.r; }},
    };
    std::vector<EngineTest::Footprint> found;
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.what);
        RoleCharacter* role = maps->FoundRole(f.id);
        ASSERT_NE(role, nullptr);
        const EngineTest::Footprint print = Find(*role, f.colour);
        ExpectFramed(print);
        EXPECT_GE(print.own, print.pixels / 10) << "in its colours";
        found.push_back(print);
    }
    ASSERT_EQ(found.size(), 2u);
    // She stands right of him, and they stand on the same path.
    EXPECT_GT(found[0].left, found[1].right);
    EXPECT_NEAR(found[0].bottom, found[1].bottom, Height() / 30);
}

}  // namespace
