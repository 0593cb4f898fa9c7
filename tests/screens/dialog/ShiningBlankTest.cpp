// The continue marker's dot grid, made from its template of the sample package.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/bundles/ResourceMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "screens/ShiningBlank.h"
#include "screens/dialog/DialogFixture.h"

namespace DialogTest {
namespace {

class ShiningBlankTest : public DialogFixture {
protected:
    ShiningBlank& Make() {
        Engine::SceneObject* marker = ResourceMgr::GetSceneObject(UIDialog::kSkipTemplate);
        if (!marker) throw std::runtime_error("no marker template");
        auto* grid = marker->GetComponentInChildren<ShiningBlank>();
        if (!grid) throw std::runtime_error("no dot grid in the marker");
        return *grid;
    }
    static std::vector<bool> Lit(const ShiningBlank& grid) {
        std::vector<bool> lit;
        for (const auto& dot : grid.allList) lit.push_back(dot->ActiveSelf());
        return lit;
    }
    // The dots lit after `frames` frames of a fresh showing, with the game's random numbers seeded.
    std::vector<bool> LitAfter(ShiningBlank& grid, uint64_t seed, int frames) {
        Engine::Runtime::Get().GetRandom().Seed(seed);
        grid.GetSceneObject().SetActive(false);
        grid.GetSceneObject().SetActive(true);
        engine->Step(frames);
        return Lit(grid);
    }
};

TEST_F(ShiningBlankTest, SeventeenByElevenDotsLightUpAtRandomTheSameWayForTheSameSeed) {
    ShiningBlank& grid = Make();
    ASSERT_EQ(grid.allList.size(), 187u);
    EXPECT_EQ(Count("创建白点闪烁：8*5"), 1) << "logged at every creation";
    const Engine::Vector3 corner = grid.allList.front()->GetTransform().LocalPosition();
    EXPECT_EQ(corner, (Engine::Vector3{-960, -600, 0}));
    EXPECT_EQ(Lit(grid), std::vector<bool>(187, false));

    // A tenth of a second is six frames; the first draw comes in the seventh.
    const std::vector<bool> first = LitAfter(grid, 7, 7);
    const auto lit = std::count(first.begin(), first.end(), true);
    EXPECT_GT(lit, 10);
    EXPECT_LT(lit, 60) << "about 19 in 100";
    EXPECT_EQ(LitAfter(grid, 7, 7), first);
    EXPECT_NE(LitAfter(grid, 8, 7), first);
    EXPECT_EQ(LitAfter(grid, 7, 600), std::vector<bool>(187, true)) << "lit dots stay lit";
    EXPECT_TRUE(grid.deactiveList.empty());
}

}  // namespace
}  // namespace DialogTest
