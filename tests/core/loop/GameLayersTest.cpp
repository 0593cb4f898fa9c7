// The game's layers are named as the game starts, at the numbers its templates store.

#include <gtest/gtest.h>

#include <string_view>

#include "core/loop/BootObjects.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "support/ConsoleCapture.h"

namespace {

// The check before the boot matters: if "Role" were already known, the table below could pass
// without the boot objects having named anything.
TEST(GameLayersTest, TheGamesStartNamesItsLayersBesideTheEnginesOwn) {
    EngineTest::GameEngine engine;
    const Engine::Layers& layers = engine->GetWorld().GetPhysics().GetLayers();
    ASSERT_EQ(layers.NameToLayer("Role"), -1) << "a fresh runtime knows only the engine's layers";
    Zeph::CreateBootObjects(engine->GetWorld());

    const struct {
        std::string_view name;
        int layer;
    } cases[] = {{"Default", 0},    {"Ignore Raycast", 2}, {"UI", 5},           {"Collision", 8},
                 {"Additional", 9}, {"Role", 10},          {"ShadowOnRole", 11}};
    // Both directions are checked, so 10 must give "Role" as well as "Role" 10. The numbers have
    // gaps, so each is written out and not counted up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layers.NameToLayer(c.name), c.layer);
        EXPECT_EQ(layers.LayerToName(c.layer), c.name);
    }
}

}  // namespace
