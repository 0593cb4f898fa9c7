/*
 * Checks how sprite atlases load from JSON and how sprites naming an entry in them are drawn. A
 * test writes its atlas into a temporary folder the runtime reads assets from, loads it through
 * the asset manager and puts a sprite under the shared UI root. Stepping the engine fills the
 * root's draw list, whose quads, corners and UVs are compared with numbers worked out by hand.
 * Faults in the data are followed through the kept log. The last two tests send the same widgets
 * through template building and cloning.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/FolderSource.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "support/PngHeader.h"
#include "support/TempFolder.h"

namespace {

using Engine::UIAtlas;
using Engine::UISprite;
using nlohmann::json;

using EngineTest::PngHeader;

class UIAtlasTest : public UITest::UIFixture {
protected:
    // The texture is given as 100 x 100, which makes UVs easy to work out: pixel 10 is at 0.1.
    UIAtlasTest() {
        runtime.GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
        Write("UI/common.png", PngHeader(100, 100));
    }
    // The parent folder is made first, since an ofstream can't create it. Binary mode keeps the
    // PNG bytes unchanged, and the temporary stream closes at the end of its statement, so the
    // file is complete before a load follows.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path, std::ios::binary) << text;
    }
    // Returns whatever loading gives, which is null for a refused file. gtest builds a new fixture
    // for each test, so the shared default name doesn't carry an atlas from one test into another.
    std::shared_ptr<UIAtlas> Atlas(const json& sprites, const std::string& name = "UI/common.atlas") {
        Write(name, json{{"texture", "UI/common.png"}, {"sprites", sprites}}.dump());
        return runtime.GetAssets().Load<UIAtlas>(name);
    }
    // The name may be one the atlas lacks. Nothing reaches the draw list until the engine steps.
    UISprite& Sprite(const std::shared_ptr<UIAtlas>& atlas, const std::string& name, int width, int height) {
        UISprite& sprite = Add<UISprite>("Sprite");
        sprite.SetAtlas(atlas);
        sprite.SetSpriteName(name);
        sprite.SetDimensions(width, height);
        return sprite;
    }

    Engine::TempFolder folder;
};

TEST_F(UIAtlasTest, DamagedFilesAreRefusedWithAReason) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"not json", "{ sprites"},
        {"no texture", R"({"sprites": []})"},
        {"sprites not a list", R"({"texture": "UI/common.png", "sprites": 5})"},
    };
    for (const auto& [what, text] : files) {
        // The cases reuse one file name, so an error left from the case before would satisfy the
        // check below.
        logged.clear();
        Write("bad.atlas", text);
        EXPECT_FALSE(runtime.GetAssets().Load<UIAtlas>("bad.atlas")) << what;
        EXPECT_TRUE(Logged(Engine::LogType::Error, "bad.atlas")) << what;
    }
}

TEST_F(UIAtlasTest, BadSpriteEntriesAreLeftOutAndTheRestKept) {
    // Of the ten entries just the first survives. The others have no name, a negative x, text for
    // a width, a right edge at 95 + 10 = 105 on a 100 wide texture, side borders of 6 + 6 = 12 in
    // a width of 10, two border numbers instead of four, a name already taken, no object at all,
    // and a width of 2^40, beyond a 32-bit int.
    const auto atlas = Atlas(json::array({
        {{"name", "ok"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}},
        {{"x", 0}},
        {{"name", "negative"}, {"x", -1}, {"width", 1}, {"height", 1}},
        {{"name", "text size"}, {"width", "wide"}},
        {{"name", "outside"}, {"x", 95}, {"width", 10}, {"height", 10}},
        {{"name", "thick borders"}, {"width", 10}, {"height", 10}, {"border", {6, 0, 6, 0}}},
        {{"name", "short borders"}, {"width", 10}, {"height", 10}, {"border", {1, 2}}},
        {{"name", "ok"}, {"width", 20}, {"height", 20}},
        5,
        {{"name", "huge"}, {"width", 1ll << 40}},
    }));
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Sprites().size(), 1u);
    EXPECT_EQ(atlas->Sprite("ok")->width, 10) << "the first of two with one name";
    size_t warnings = 0;
    // Each comparison adds 0 or 1; the total of nine matches one warning for each dropped entry.
    for (const auto& e : logged) warnings += e.type == Engine::LogType::Warning && e.text.find("UI/common.atlas") != std::string::npos;
    EXPECT_EQ(warnings, 9u);
}

TEST_F(UIAtlasTest, AMissingTextureLeavesTheAtlasWithoutOne) {
    Write("UI/lost.atlas", json{{"texture", "UI/nowhere.png"}, {"sprites", json::array({{{"name", "a"}, {"width", 5}, {"height", 5}}})}}.dump());
    const auto atlas = runtime.GetAssets().Load<UIAtlas>("UI/lost.atlas");
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->GetTexture());
    EXPECT_TRUE(Logged(Engine::LogType::Error, "UI/nowhere.png"));
    // The entry is still found by name, so GetSprite isn't null, but without a texture the sprite
    // adds no quad.
    UISprite& sprite = Sprite(atlas, "a", 5, 5);
    engine.Step();
    EXPECT_NE(sprite.GetSprite(), nullptr);
    EXPECT_TRUE(root.GetDrawList().quads.empty());
}

TEST_F(UIAtlasTest, ASimpleSpriteShowsItsRectangleOfTheTexture) {
    const auto atlas = Atlas(json::array({{{"name", "icon"}, {"x", 10}, {"y", 20}, {"width", 30}, {"height", 40}}}));
    UISprite& sprite = Sprite(atlas, "icon", 1, 1);
    // Replaces the 1 x 1 size with the sprite's own 30 x 40 pixels.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Width(), 30);
    EXPECT_EQ(sprite.Height(), 40);
    engine.Step();
    const auto& quads = root.GetDrawList().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, atlas->GetTexture());
    // UVs are pixels divided by the texture's size: 10, 20, 30 and 40 over 100 become 0.1, 0.2,
    // 0.3 and 0.4.
    EXPECT_FLOAT_EQ(quads[0].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(quads[0].uv.y, 0.2f);
    EXPECT_FLOAT_EQ(quads[0].uv.width, 0.3f);
    EXPECT_FLOAT_EQ(quads[0].uv.height, 0.4f);
    sprite.SetFlip(Engine::UIFlip::Both);
    engine.Step();
    // A flipped sprite starts at the far edge and runs back with a negative size: x becomes 0.1 +
    // 0.3 = 0.4 with width -0.3.
    EXPECT_FLOAT_EQ(root.GetDrawList().quads[0].uv.x, 0.4f);
    EXPECT_FLOAT_EQ(root.GetDrawList().quads[0].uv.width, -0.3f);
    EXPECT_FLOAT_EQ(root.GetDrawList().quads[0].uv.height, -0.4f);
}

TEST_F(UIAtlasTest, ASlicedSpriteKeepsItsBordersAtTheirSize) {
    const auto atlas = Atlas(json::array({{{"name", "frame"}, {"width", 30}, {"height", 30}, {"border", {5, 6, 7, 8}}}}));
    UISprite& sprite = Sprite(atlas, "frame", 200, 100);
    sprite.SetType(Engine::UISpriteType::Sliced);
    sprite.SetPivot(Engine::UIPivot::BottomLeft);
    engine.Step();
    const auto& quads = root.GetDrawList().quads;
    ASSERT_EQ(quads.size(), 9u);
    // Corners 0 and 2 are the bottom-left and top-right ones, so their difference is the quad's
    // size.
    const auto size = [&](size_t i) { return quads[i].corners[2] - quads[i].corners[0]; };
    // The border reads left, bottom, right, top, so the middle is 200 - 5 - 7 = 188 wide and 100 -
    // 6 - 8 = 86 tall.
    EXPECT_EQ(size(0), Engine::Vector2(5, 6)) << "bottom-left corner";
    EXPECT_EQ(size(4), Engine::Vector2(188, 86)) << "middle";
    EXPECT_EQ(size(8), Engine::Vector2(7, 8)) << "top-right corner";
    // V counts down from the texture's top, so the top-right piece starts at 0 and spans the top
    // border's 8 of 100 pixels.
    EXPECT_FLOAT_EQ(quads[8].uv.y, 0);
    EXPECT_FLOAT_EQ(quads[8].uv.height, 8 / 100.0f);
    sprite.SetFillCenter(false);
    engine.Step();
    EXPECT_EQ(root.GetDrawList().quads.size(), 8u);
    // The borders want 5 + 7 = 12 by 6 + 8 = 14, so at 6 x 7 no middle row or column remains and
    // just the four corners are drawn.
    sprite.SetDimensions(6, 7);  // smaller than its borders: they share what there is
    engine.Step();
    EXPECT_EQ(root.GetDrawList().quads.size(), 4u);
}

TEST_F(UIAtlasTest, AMissingSpriteIsLoggedOnceAndDrawsNothing) {
    const auto atlas = Atlas(json::array({{{"name", "icon"}, {"width", 30}, {"height", 40}}}));
    UISprite& sprite = Sprite(atlas, "gone", 10, 10);
    // Several frames are stepped so that a message repeated per frame would show in the count
    // below.
    engine.Step(3);
    EXPECT_EQ(sprite.GetSprite(), nullptr);
    EXPECT_TRUE(root.GetDrawList().quads.empty());
    size_t count = 0;
    for (const auto& e : logged) count += e.text.find("'gone'") != std::string::npos;
    EXPECT_EQ(count, 1u);
    // A failed lookup doesn't stick: a name the atlas has is picked up and drawn at the next step.
    sprite.SetSpriteName("icon");
    engine.Step();
    EXPECT_EQ(root.GetDrawList().quads.size(), 1u);
}

TEST_F(UIAtlasTest, ATemplateWithUnknownFieldsAndAMissingSpriteBuildsTheRest) {
    // The returned atlas isn't needed; the call puts the file where the template's asset
    // references find it.
    Atlas(json::array({{{"name", "icon"}, {"width", 30}, {"height", 40}}}));
    // The first sprite mixes a good width with a sprite name the atlas lacks and a field UISprite
    // doesn't know. The second is sound and shows that its neighbour's faults don't spread.
    const json tree = {
        {"name", "Panel"},
        {"components", json::array({{{"class", "UIPanel"}, {"fields", {{"depth", 7}, {"sortingOrder", 3}}}}})},
        {"children",
         json::array({{{"name", "Icon"},
                       {"components", json::array({{{"class", "UISprite"},
                                                    {"fields", {{"atlas", {{"asset", "UI/common.atlas"}}},
                                                                {"spriteName", "lost"},
                                                                {"width", 64},
                                                                {"keepAspect", true}}}}})}},
                      {{"name", "Good"},
                       {"components", json::array({{{"class", "UISprite"},
                                                    {"fields", {{"atlas", {{"asset", "UI/common.atlas"}}},
                                                                {"spriteName", "icon"},
                                                                {"color", {{"r", 1}, {"g", 0.5}, {"b", 0}, {"a", 0.5}}}}}}})}}})}};
    Engine::SceneObject* panel = runtime.GetTemplates().Instantiate(tree, &rootObject.GetTransform(), "panel.template");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Engine::UIPanel>()->Depth(), 7);
    auto* icon = panel->GetTransform().Find("Icon")->GetSceneObject().GetComponent<UISprite>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 64);
    // The three warnings, the failed sprite lookup included, are logged before the engine takes a
    // step.
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "'sortingOrder'"));
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "'keepAspect'"));
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "'lost'"));
    engine.Step();
    ASSERT_EQ(root.GetDrawList().quads.size(), 1u) << "the good sprite";
    EXPECT_EQ(root.GetDrawList().quads[0].color, Engine::Color(1, 0.5f, 0, 0.5f));
}

TEST_F(UIAtlasTest, ACopyOfALiveWidgetTreeKeepsItsFieldsAndInnerReferences) {
    const auto atlas = Atlas(json::array({{{"name", "icon"}, {"width", 30}, {"height", 40}}}));
    UISprite& sprite = Sprite(atlas, "icon", 64, 32);
    sprite.SetColor({0.25f, 0.5f, 0.75f, 0.5f});
    sprite.SetPivot(Engine::UIPivot::TopRight);
    auto& label = Add<Engine::UILabel>("Caption", &sprite.GetSceneObject());
    label.SetFont(UITest::SystemFont(UITest::kCjkFont));
    label.SetText("[b]标题[/b]");
    // Anchoring the caption to its own parent gives the tree a reference that points inside
    // itself.
    label.leftAnchor = {&sprite.GetSceneObject(), 0.5f, 3};
    // Assets are shared, so the atlas and font compare equal as pointers. A reference to an object
    // inside the tree must turn to the matching object of the copy, or the copied caption would
    // follow the original sprite.
    Engine::SceneObject* copy = runtime.GetTemplates().Clone(sprite.GetSceneObject());
    ASSERT_NE(copy, nullptr);
    const auto* copied = copy->GetComponent<UISprite>();
    EXPECT_EQ(copied->Atlas(), atlas);
    EXPECT_EQ(copied->SpriteName(), "icon");
    EXPECT_EQ(copied->Width(), 64);
    EXPECT_EQ(copied->Pivot(), Engine::UIPivot::TopRight);
    EXPECT_EQ(copied->GetColor(), sprite.GetColor());
    const auto* caption = copy->GetTransform().Find("Caption")->GetSceneObject().GetComponent<Engine::UILabel>();
    EXPECT_EQ(caption->Text(), "[b]标题[/b]");
    EXPECT_EQ(caption->GetFont(), label.GetFont());
    EXPECT_EQ(caption->leftAnchor.target.Get(), copy) << "held to the copy, not the original";
    EXPECT_FLOAT_EQ(caption->leftAnchor.absolute, 3);
}

}  // namespace
