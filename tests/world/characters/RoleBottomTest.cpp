// The ground shadow's facings: one picture per angle, none for any other value, and every facing clear
// under a roof.

#include <gtest/gtest.h>

#include "world/characters/CharacterFixture.h"
#include "world/characters/Role.h"

namespace CharacterTest {
namespace {

using RoleBottomTest = CharacterFixture;

// Walks DisplayShadow through seven angles on one role and checks all four pictures after each, so
// a picture left on from the previous angle would be noticed.
TEST_F(RoleBottomTest, EachAngleShowsItsPictureAloneAndIndoorsEveryFacingIsClear) {
    const EGameMap before = MapMgr::nowMapId;
    // The home map and night are both set before the role is made, so its shadow starts under
    // these conditions.
    MapMgr::nowMapId = EGameMap::家;
    MapMgr::weatherCur = EMapWeather::夜晚;
    auto& role = Make<Role>("角色", [](Role& r) { r.roleId = ERoleId::Oskarn; });
    ASSERT_TRUE(role.roleBottom);
    RoleBottom& bottom = *role.roleBottom;
    const struct {
        const char* name;
        Engine::SpriteRenderer* sprite;
    } facings[] = {{"45", bottom.shadow45.Get()}, {"90", bottom.shadow90.Get()},
                   {"180", bottom.shadow180.Get()}, {"0", bottom.shadow0.Get()}};
    const struct {
        int angle;
        const char* shown;  // null: none
    } cases[] = {{45, "45"}, {90, "90"}, {180, "180"}, {0, "0"}, {-1, nullptr}, {30, nullptr}, {270, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        bottom.DisplayShadow(c.angle);
        for (const auto& facing : facings) {
            ASSERT_NE(facing.sprite, nullptr) << facing.name;
            // Builds a string so that the text is compared and not two pointers. With no name
            // expected, as for 30, the left side is false and all four pictures must be off.
            EXPECT_EQ(facing.sprite->GetSceneObject().ActiveInHierarchy(), c.shown && std::string(c.shown) == facing.name)
                << facing.name;
            // Checked for hidden pictures too, so the alpha must be 0 on each facing and not just
            // on the one shown.
            EXPECT_FLOAT_EQ(facing.sprite->color.a, 0) << facing.name;
        }
    }
    MapMgr::nowMapId = before;
    MapMgr::weatherCur = EMapWeather::白天;
}

}  // namespace
}  // namespace CharacterTest
