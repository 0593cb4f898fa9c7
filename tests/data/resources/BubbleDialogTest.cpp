// The speech bubble's pool on the sample package: the template's canvas texts, inactive ones included,
// take the dialogue font of the language at each take; copies keep the font they were made with.

#include <gtest/gtest.h>

#include "core/startup/ZephConfig.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/GoCacheService.h"
#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasText.h"
#include "support/BootPastLogo.h"

namespace ResourcesTest {
namespace {

using Zeph::ELanguageName;
using Zeph::LocalizationService;
using Zeph::ZephConfig;

class BubbleDialogTest : public DataTest::TableFixture {
protected:
    BubbleDialogTest() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        booted = EngineTest::BootPastLogo(*engine);
    }
    ~BubbleDialogTest() override { ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false; }

    // The font every canvas text under `go` has, or null when they differ or there are none.
    static const Engine::Font* FontOf(const Engine::SceneObject& go) {
        const auto texts = go.GetComponentsInChildren<Engine::CanvasText>(true);
        if (texts.empty()) return nullptr;
        for (const Engine::CanvasText* text : texts)
            if (text->GetFont() != texts.front()->GetFont()) return nullptr;
        return texts.front()->GetFont().get();
    }

    bool booted = false;
};

TEST_F(BubbleDialogTest, TextsTakeTheDialogueFontOfTheLanguageAtEachTake) {
    ASSERT_TRUE(booted) << "the sample package did not reach its logo";
    LocalizationService& localisation = LocalizationService::Instance();
    Zeph::GoCacheService& pools = Zeph::GoCacheService::Instance();

    Engine::SceneObject* chinese = pools.BubbleDialog();
    ASSERT_NE(chinese, nullptr);
    const auto dialogCHS = localisation.GetFont(Zeph::EFontType::Dialog);
    ASSERT_TRUE(dialogCHS);
    EXPECT_EQ(FontOf(*pools.bubbleDialog.goTemplate), dialogCHS.get()) << "the template, hidden text included";
    EXPECT_EQ(FontOf(*chinese), dialogCHS.get());
    chinese->SetActive(true);  // in use: the next take is a new copy

    localisation.ChangeLanguage(ELanguageName::英语);
    const auto dialogLatin = localisation.GetFont(Zeph::EFontType::Dialog);
    ASSERT_TRUE(dialogLatin);
    ASSERT_NE(dialogLatin, dialogCHS);
    Engine::SceneObject* english = pools.BubbleDialog();
    ASSERT_NE(english, nullptr);
    ASSERT_NE(english, chinese);
    EXPECT_EQ(FontOf(*english), dialogLatin.get());
    EXPECT_EQ(FontOf(*chinese), dialogCHS.get()) << "a copy made before keeps its font";
}

}  // namespace
}  // namespace ResourcesTest
