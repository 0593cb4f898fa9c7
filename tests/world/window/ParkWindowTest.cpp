// The park of the sample's second day drawn in a window as the story brings the heroine there: she stands
// in its middle and the uncle by the trees on its left, both on the gravel path of the park's picture.
// Each is found by the pixels that go when it is hidden: enough of them, in the figure's own colours, all
// inside the window with a margin round them (framed, not cut by an edge). The frame is saved beside the
// test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyScript.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int kSecond = 60;  // frames

struct Rgb {
    int r, g, b;
};

// The window pixels a figure covers: those that change when it is hidden.
struct Footprint {
    int pixels = 0;
    int own = 0;  // of them, in the figure's own colours
    int left = 1 << 20, bottom = 1 << 20, right = -1, top = -1;
};

class ParkWindowTest : public EngineTest::SampleWindowTest {
protected:
    bool InThePark() {
        if (!StartGame()) return false;
        EventMgr* events = GameFacade::GetEventMgr();
        if (!events || !events->PlayMovie("2-去公园", true)) return false;
        // The notice on the bookshop's door is read on with Return, as a player does.
        for (int i = 0; i < 30 * kSecond && events->IsRun(); ++i) {
            if (i % 20 == 0) {
                auto keys =
                    Engine::KeyScript::Parse(std::to_string(platform->FrameNumber() + 1) + " press Return\n");
                if (!keys) return false;
                platform->Play(std::move(*keys));
            }
            runtime->RunFrame();
        }
        // The camera settles on her.
        for (int i = 0; i < 3 * kSecond; ++i) runtime->RunFrame();
        maps = GameFacade::GetMapMgr();
        return !events->IsRun() && MapMgr::nowMapId == EGameMap::公园 && maps && maps->nowMapTrans;
    }

    Rgb At(const std::vector<uint8_t>& frame, int x, int y) const {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }
    int Width() const { return platform->LastFrameSize().width; }
    int Height() const { return platform->LastFrameSize().height; }

    // The frame drawn with the character and the one without it, while the stepped clock stands so that
    // nothing else moves between them.
    Footprint Find(Character& c, const std::function<bool(Rgb)>& colour) {
        const float scale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0);
        std::vector<uint8_t> frames[2];
        for (const bool shown : {true, false}) {
            c.GetSceneObject().SetActive(shown);
            runtime->RunFrame();
            frames[shown ? 0 : 1] = platform->LastFrame();
        }
        c.GetSceneObject().SetActive(true);
        Engine::Time::SetTimeScale(scale);
        runtime->RunFrame();
        const std::vector<uint8_t>& shown = frames[0];
        const std::vector<uint8_t>& hidden = frames[1];
        Footprint f;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                const Rgb a = At(shown, x, y), b = At(hidden, x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24) continue;
                ++f.pixels;
                f.own += colour(a);
                f.left = std::min(f.left, x);
                f.right = std::max(f.right, x);
                f.bottom = std::min(f.bottom, y);
                f.top = std::max(f.top, y);
            }
        return f;
    }

    MapMgr* maps = nullptr;
};

struct Figure {
    int32_t id;
    const char* what;
    std::function<bool(Rgb)> colour;
};

TEST_F(ParkWindowTest, TheHeroineAndTheUncleStandFramedOnTheParkPath) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(InThePark()) << "the movie brings her to the park";
    EngineTest::KeepFrame(*platform, "park.png");

    // Her coat is blue; his jacket is olive.
    const Figure figures[] = {
        {1, "the heroine", [](Rgb c) { return c.b > c.r + 30 && c.b > c.g + 20; }},
        {1006, "the uncle", [](Rgb c) { return c.g > c.b + 25 && c.g >= c.r; }},
    };
    std::vector<Footprint> found;
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.what);
        RoleCharacter* role = maps->FoundRole(f.id);
        ASSERT_NE(role, nullptr);
        const Footprint print = Find(*role, f.colour);
        EXPECT_GE(print.pixels, 2000) << "drawn large enough to see";
        EXPECT_GE(print.own, print.pixels / 10) << "in its colours";
        // Framed: the whole figure inside the window, clear of its edges.
        const int margin = Width() / 20;
        EXPECT_GE(print.left, margin);
        EXPECT_LE(print.right, Width() - margin);
        EXPECT_GE(print.bottom, Height() / 20);
        EXPECT_LE(print.top, Height() - Height() / 20);
        // A figure, not a screen: taller than wide, a small part of the window.
        EXPECT_GT(print.top - print.bottom, print.right - print.left);
        EXPECT_LT(print.top - print.bottom, Height() / 2);
        found.push_back(print);
    }
    ASSERT_EQ(found.size(), 2u);
    // She stands right of him, and they stand on the same path.
    EXPECT_GT(found[0].left, found[1].right);
    EXPECT_NEAR(found[0].bottom, found[1].bottom, Height() / 30);
}

}  // namespace
