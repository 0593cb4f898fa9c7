/*
 * Checks on a fresh set of layers that names map to numbers and back, and that switching off
 * collision between a pair is symmetric and reversible.
 */
#include <gtest/gtest.h>

#include "engine/physics/Layers.h"

namespace {

using Engine::Layers;

TEST(LayersTest, NamesTheEngineLayersAndTheOnesTheGameGives) {
    Layers layers;
    EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), Layers::kIgnoreRaycast);
    EXPECT_EQ(layers.NameToLayer("Additional"), -1);
    EXPECT_TRUE(layers.SetName(9, "Additional"));
    EXPECT_FALSE(layers.SetName(Layers::kUI, "Menus")) << "the engine's own layers keep their names";
    // Layers are bits of a 32-bit mask, so 31 is the highest.
    EXPECT_FALSE(layers.SetName(32, "Nowhere"));
    EXPECT_EQ(layers.NameToLayer("Additional"), 9);
    EXPECT_EQ(layers.LayerToName(Layers::kUI), "UI");
    // A name that no layer has adds no bit to the mask.
    EXPECT_EQ(layers.GetMask({"Additional", "UI", "Unknown"}), (1 << 9) | (1 << Layers::kUI));
    EXPECT_EQ(layers.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
}

TEST(LayersTest, IgnoringCollisionWorksBothWaysAndCanBeUndone) {
    Layers layers;
    layers.IgnoreCollision(3, 8);
    EXPECT_FALSE(layers.Collide(8, 3));
    // Only the named pair is affected; layer 8 still meets itself.
    EXPECT_TRUE(layers.Collide(8, 8));
    layers.IgnoreCollision(8, 3, false);
    EXPECT_TRUE(layers.Collide(3, 8));
}

}  // namespace
