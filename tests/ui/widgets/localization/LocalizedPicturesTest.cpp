// Sprites and pictures that follow the language: which language's atlas or picture each language
// takes, the refit to the new sprite's size, and the previous look kept when the new one is missing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "data/resources/AtlasService.h"
#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/widgets/localization/LocalizationAtlasMono.h"
#include "ui/widgets/localization/LocalizationTextureMono.h"

namespace WidgetTest {
namespace {

using namespace Zeph;

// Builds an atlas in memory from a path and a sprite list, so no atlas file has to exist. The
// tests tell atlases apart by pointer, so each call gives a distinct one even for equal contents.
std::shared_ptr<Engine::UIAtlas> Atlas(const std::string& path, std::vector<Engine::UISpriteData> sprites) {
    return std::make_shared<Engine::UIAtlas>(path, nullptr, std::move(sprites));
}

class LocalizedPicturesTest : public DataTest::TableFixture {
protected:
    // The instance is made before any test body runs, because Use and the swappers' language
    // changes go through it.
    LocalizedPicturesTest() { LocalizationService::CreateInstance(); }
    // Goes back to Simplified Chinese whatever language the test ended in, also when an assertion
    // cut it short.
    ~LocalizedPicturesTest() override { Use(ELanguageName::简体中文); }
    static void Use(ELanguageName language) { LocalizationService::Instance().ChangeLanguage(language); }

    // The atlases kept as loaded ones, by path.
    void Keep(const std::string& code, std::vector<Engine::UISpriteData> sprites) {
        // The code is the only part that varies: "EnUS" gives Localization/Atlas/EnUS/菜单.template.
        // The file name must stay the stem of the original atlas's path, since the swapper looks
        // up its atlas by that name.
        const std::string path = "Localization/Atlas/" + code + "/菜单.template";
        // Entries follow the order of the Keep calls, so kept[0] in a test is the first atlas it
        // kept.
        kept.push_back(Atlas(path, std::move(sprites)));
        AtlasService::Instance().atlas[path] = kept.back();
    }
    // Makes a sprite with an atlas swapper on it. The object stays inactive until the atlas,
    // sprite name, size and refit flag are set, so the swapper first becomes active with all of
    // them in place.
    Engine::UISprite& Sprite(bool refit = true) {
        Engine::SceneObject& object = engine->GetWorld().CreateObject("title");
        object.SetActive(false);
        auto& sprite = object.AddComponent<Engine::UISprite>();
        sprite.SetAtlas(original);
        sprite.SetSpriteName("标题");
        // The same 100 by 40 as the sprite in the original atlas, so a different size later can
        // only come from a refit.
        sprite.SetDimensions(100, 40);
        object.AddComponent<LocalizationAtlasMono>().refitSpriteSize = refit;
        object.SetActive(true);
        return sprite;
    }
    bool Logged(const std::string& part) const {
        for (const auto& entry : log)
            if (entry.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<Engine::UIAtlas> original = Atlas("Atlas/HUD/菜单.atlas", {{"标题", 0, 0, 100, 40}});
    std::vector<std::shared_ptr<Engine::UIAtlas>> kept;
};

// One sprite goes through all the languages in turn, so each case starts from the atlas and size
// the case before it left.
TEST_F(LocalizedPicturesTest, AnAtlasSwapperTakesItsLanguagesAtlasOrTheEnglishOne) {
    Keep("EnUS", {{"标题", 0, 0, 180, 50}});
    Keep("ZhCHT", {{"标题", 0, 0, 120, 44}});
    Engine::UISprite& sprite = Sprite();
    LocalizationAtlasMono& mono = *sprite.GetSceneObject().GetComponent<LocalizationAtlasMono>();
    // The name is the original atlas's path without folder and extension: Atlas/HUD/菜单.atlas gives
    // 菜单.
    EXPECT_EQ(mono.defaultAtlasName, "菜单");
    struct Case {
        ELanguageName language;
        std::shared_ptr<Engine::UIAtlas> atlas;
        int width, height;
    };
    // The order matters. Russian comes after Traditional Chinese, so a sprite that merely kept its
    // look would still be 120 by 44; 180 by 50 shows that the English atlas was really taken.
    const Case cases[] = {{ELanguageName::英语, kept[0], 180, 50},
                          {ELanguageName::繁体中文, kept[1], 120, 44},
                          {ELanguageName::俄语, kept[0], 180, 50},
                          {ELanguageName::韩语, kept[0], 180, 50},
                          // Simplified Chinese is what the template holds; the size stays the last one.
                          {ELanguageName::简体中文, original, 180, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        Use(c.language);
        EXPECT_EQ(sprite.Atlas(), c.atlas);
        EXPECT_EQ(sprite.Width(), c.width);
        EXPECT_EQ(sprite.Height(), c.height);
    }
}

TEST_F(LocalizedPicturesTest, AMissingAtlasOrSpriteIsLoggedAndTheSpriteKeepsItsLook) {
    // The atlas is found but holds only 别的, not the sprite's 标题, so this is the failure after a
    // successful lookup.
    Keep("EnUS", {{"别的", 0, 0, 180, 50}});
    Engine::UISprite& sprite = Sprite();
    Use(ELanguageName::英语);
    EXPECT_EQ(sprite.Atlas(), original);
    // The refit is dropped together with the atlas: the width stays 100 and does not become 180.
    EXPECT_EQ(sprite.Width(), 100);
    EXPECT_TRUE(Logged("Localization/Atlas/EnUS/菜单.template has no sprite 标题"));
    // Japanese has a code of its own and no atlas kept under it. The English atlas is there, yet
    // it is not used in its place.
    Use(ELanguageName::日语);
    EXPECT_EQ(sprite.Atlas(), original);
    EXPECT_TRUE(Logged("no atlas Localization/Atlas/JaJP/菜单.template"));
}

TEST_F(LocalizedPicturesTest, WithoutRefitTheSpriteKeepsItsSizeAndAHiddenOneCatchesUpWhenShown) {
    Keep("EnUS", {{"标题", 0, 0, 180, 50}});
    Engine::UISprite& sprite = Sprite(false);
    // Hidden before the change, so the swapper is inactive when the language switches and has to
    // catch up on being shown.
    sprite.GetSceneObject().SetActive(false);
    Use(ELanguageName::英语);
    EXPECT_EQ(sprite.Atlas(), original);
    sprite.GetSceneObject().SetActive(true);
    EXPECT_EQ(sprite.Atlas(), kept[0]);
    // The new atlas's sprite is 180 wide; with refit off only the atlas changes.
    EXPECT_EQ(sprite.Width(), 100);
}

// Without the picture in any bundle the widget keeps its own; the line logged names the picture asked for.
TEST_F(LocalizedPicturesTest, APictureSwapperAsksForItsLanguagesPictureOrTheEnglishOne) {
    Engine::SceneObject& object = engine->GetWorld().CreateObject("logo");
    // Inactive while the texture is set, so the swapper can read its picture's name from the
    // widget once it is shown.
    object.SetActive(false);
    auto& widget = object.AddComponent<Engine::UITexture>();
    const auto picture =
        std::make_shared<Engine::Texture>("Texture/标题字.png", std::vector<uint8_t>{}, 4, 4);
    widget.SetTexture(std::shared_ptr<const Engine::Texture>(picture));
    auto& mono = object.AddComponent<LocalizationTextureMono>();
    object.SetActive(true);
    EXPECT_EQ(mono.textureName, "标题字");
    struct Case {
        ELanguageName language;
        const char* asked;
    };
    // Korean and German ask for the English picture, Russian and Japanese for their own. This
    // differs from the atlases, where Russian takes the English one.
    const Case cases[] = {{ELanguageName::韩语, "Localization/Texture/EnUS/标题字.png"},
                          {ELanguageName::俄语, "Localization/Texture/RuRU/标题字.png"},
                          {ELanguageName::日语, "Localization/Texture/JaJP/标题字.png"},
                          {ELanguageName::德语, "Localization/Texture/EnUS/标题字.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Use(c.language);
        EXPECT_TRUE(engine.Logged(std::string("加载Texture资源错误：") + c.asked));
        // Compared by pointer: after each failed load the widget still holds the very texture it
        // was given.
        EXPECT_EQ(widget.GetTexture(), picture);
    }
}

}  // namespace
}  // namespace WidgetTest
