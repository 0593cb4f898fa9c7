/*
 * Builds a canvas screen from a JSON template, clones the live result, and holds both to the same
 * expected values. The tree has a canvas at the top, a grid in one child, and a text with an
 * outline in the other. Since the clone is made from the built objects and not from the JSON, a
 * field that loads but is not copied fails only on the second pass of the loop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasText.h"

namespace {

using nlohmann::json;

// Adds nothing to the shared fixture; it only gives the suite its own name.
class CanvasTemplateTest : public UITest::UIFixture {};

// Every canvas field a template sets arrives, and survives a copy of the live tree (as character
// templates are instantiated).
TEST_F(CanvasTemplateTest, TemplatesSetEveryCanvasFieldAndCopiesKeepThem) {
    // Vectors and colours are written as objects with named parts, and enums as plain numbers. The
    // two parts of each vector differ, such as 40 and 42 for the cell size, so swapped axes would
    // be noticed. The enabled flag of the outline stands beside its fields and not among them,
    // because it belongs to the component in general.
    const json tree = {
        {"name", "Screen"},
        {"components", json::array({{{"class", "Canvas"}, {"fields", {{"sortingOrder", 5}}}}})},
        {"children",
         json::array({{{"name", "Box"},
                       {"components", json::array({{{"class", "CanvasGridLayout"},
                                                    {"fields",
                                                     {{"cellSize", {{"x", 40}, {"y", 42}}},
                                                      {"spacing", {{"x", 2}, {"y", 3}}},
                                                      {"constraint", 2},
                                                      {"constraintCount", 25},
                                                      {"startAxis", 1}}}}})}},
                      {{"name", "Word"},
                       {"components",
                        json::array({{{"class", "CanvasText"},
                                      {"fields",
                                       {{"text", "字"},
                                        {"fontSize", 40},
                                        {"color", {{"r", 1}, {"g", 0.5}, {"b", 0}, {"a", 0.25}}},
                                        {"width", 40},
                                        {"height", 44},
                                        {"alignment", 1},
                                        {"horizontalOverflow", true},
                                        {"verticalOverflow", true}}}},
                                     {{"class", "CanvasOutline"},
                                      {"enabled", false},
                                      {"fields",
                                       {{"effectColor", {{"r", 0.1}, {"g", 0.2}, {"b", 0.3}, {"a", 0.05}}},
                                        {"effectDistance", {{"x", 3}, {"y", 1.5}}}}}}})}}})}};
    Engine::SceneObject* built = runtime.GetTemplates().Instantiate(tree, &rootObject.GetTransform(), "screen.template");
    ASSERT_NE(built, nullptr);
    // Asked before the clone is made, so it speaks only for loading the template.
    EXPECT_FALSE(Logged(Engine::LogType::Warning, "")) << "every field is known";
    // Both entries of the list are made before the first pass begins, so the clone is taken from
    // the tree before anything below has looked at it. A failed clone shows up as null on the
    // second pass.
    for (Engine::SceneObject* screen : {built, runtime.GetTemplates().Clone(*built)}) {
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetComponent<Engine::Canvas>()->SortingOrder(), 5);
        // The child is looked up by name within the current tree, so the second pass reads the
        // clone's grid and not the original's.
        const auto* grid = screen->GetTransform().Find("Box")->GetSceneObject().GetComponent<Engine::CanvasGridLayout>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->CellSize(), (Engine::Vector2{40, 42}));
        EXPECT_EQ(grid->Spacing(), (Engine::Vector2{2, 3}));
        // The template's constraint of 2 must arrive as the fixed row count, just as its start
        // axis of 1 means vertical and its alignment of 1 means upper centre. Renumbering these
        // enums would change what existing templates mean.
        EXPECT_EQ(grid->Constraint(), Engine::CanvasGridConstraint::FixedRowCount);
        EXPECT_EQ(grid->ConstraintCount(), 25);
        EXPECT_EQ(grid->StartAxis(), Engine::CanvasGridAxis::Vertical);
        Engine::SceneObject& word = screen->GetTransform().Find("Word")->GetSceneObject();
        const auto* text = word.GetComponent<Engine::CanvasText>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), "字");
        EXPECT_EQ(text->FontSize(), 40);
        // The JSON numbers are read as doubles and stored as floats, so they are compared with
        // float literals.
        EXPECT_EQ(text->GetColor(), (Engine::Color{1, 0.5f, 0, 0.25f}));
        EXPECT_EQ(text->Size(), (Engine::Vector2{40, 44}));
        EXPECT_EQ(text->Alignment(), Engine::CanvasTextAlignment::UpperCenter);
        EXPECT_TRUE(text->HorizontalOverflow());
        EXPECT_TRUE(text->VerticalOverflow());
        const auto* outline = word.GetComponent<Engine::CanvasOutline>();
        ASSERT_NE(outline, nullptr);
        // The outline is switched off in the template, so a loader or a copy that left components
        // enabled would fail here.
        EXPECT_FALSE(outline->Enabled());
        EXPECT_EQ(outline->EffectColor(), (Engine::Color{0.1f, 0.2f, 0.3f, 0.05f}));
        EXPECT_EQ(outline->EffectDistance(), (Engine::Vector2{3, 1.5f}));
    }
}

}  // namespace
