// Sprite renderers from templates: the picture by path, the shared renderer fields, the world size.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "support/PngHeader.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

TEST(SpriteRendererTest, ATemplateSetsThePictureColourFlipsAndSorting) {
    Engine::TempFolder folder;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    // The stream is a temporary, so it is closed at the end of this statement and the file is
    // complete before the template asks for it.
    std::ofstream(folder.Path() / "lamp.png", std::ios::binary) << EngineTest::PngHeader(50, 200);
    engine.GetRuntime().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));

    const json fields{{"sprite", {{"asset", "lamp.png"}}},
                      {"color", {{"r", 1}, {"g", 0.5}, {"b", 0}, {"a", 1}}},
                      {"flipX", true},
                      {"sortingLayerName", "Map"},
                      {"sortingOrder", 12}};
    auto* lamp = engine.GetRuntime().GetTemplates().Instantiate(
        json{{"name", "Lamp"}, {"components", json::array({{{"class", "SpriteRenderer"}, {"fields", fields}}})}},
        nullptr, "lamp");
    ASSERT_NE(lamp, nullptr);
    auto* renderer = lamp->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->color, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(renderer->flipX);
    EXPECT_FALSE(renderer->flipY);
    EXPECT_EQ(renderer->sortingLayerName, "Map");
    EXPECT_EQ(renderer->sortingOrder, 12);
    // The header gives 50 by 200 pixels and the template sets no scale, so 0.5 by 2 units means
    // 100 pixels to the unit by default.
    EXPECT_EQ(renderer->WorldSize(), Engine::Vector2(0.5f, 2));
    EXPECT_EQ(lamp->GetComponent<Engine::Renderer>(), renderer) << "found as any renderer";

    // With no picture there is nothing to measure, and the size must come back as zero, not fail
    // on the null pointer.
    renderer->sprite.reset();
    EXPECT_EQ(renderer->WorldSize(), Engine::Vector2(0, 0));
}

}  // namespace

namespace {

TEST(SpriteRendererTest, ARectShowsPartOfTheTextureAtItsOwnSize) {
    Engine::SpriteRenderer renderer;
    // The pixel bytes are empty because both sizes under test come from the 200 and 100 given
    // here.
    renderer.sprite = std::make_shared<Engine::Texture>("atlas.png", std::vector<uint8_t>{}, 200, 100);
    EXPECT_EQ(renderer.WorldSize(), Engine::Vector2(2, 1)) << "no rect: the whole texture";
    EXPECT_EQ(renderer.TextureRect().width, 1);
    // The rect is in pixels: x, y, width, height. Its 100 by 50 make 1 by 0.5 units, and
    // TextureRect gives it as fractions of the texture, so 50 / 200 and 25 / 100 are both 0.25.
    renderer.rect = {50, 25, 100, 50};
    EXPECT_EQ(renderer.WorldSize(), Engine::Vector2(1, 0.5f));
    const Engine::Rect uv = renderer.TextureRect();
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f) << "from the top";
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);
}

}  // namespace
