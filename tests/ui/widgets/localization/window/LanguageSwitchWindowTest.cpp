// The sample's title menu and HUD drawn in a window under the virtual display CI starts (xvfb-run): the
// first frame drawn after a language change already shows the title's captions and the HUD's notice in
// the new language's words and font, and changing back draws the very pixels of before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "screens/hud/UIGame.h"
#include "screens/title/UIMain.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

// A pixel rectangle of the kept frame, from the bottom-left corner.
struct Region {
    int x, y, width, height;
};

class LanguageSwitchWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~LanguageSwitchWindowTest() override {
        if (SaveService::sInstance) SaveService::Language(ELanguageName::简体中文);
    }

    // Boots to the logo, which is closed, and opens the title and the HUD over each other.
    bool OpenTitleAndHud() {
        if (!BootPastLogo()) return false;
        UIService& service = UIService::Instance();
        title = dynamic_cast<UIMain*>(service.OpenUI(UIName::UIMain));
        hud = dynamic_cast<UIGame*>(service.OpenUI(UIName::UIGame));
        for (int i = 0; i < 30; ++i) runtime->RunFrame();  // past the panels' scale-in
        return title && hud;
    }

    // The pixels a label covers on screen, with a margin for its effects.
    Region RegionOf(Engine::UILabel& label) const {
        auto* root = UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>();
        const Engine::Vector3 local =
            root->GetTransform().InverseTransformPoint(label.GetTransform().Position());
        const Engine::Vector2 centre = root->UIToScreen({local.x, local.y});
        const float scale = label.GetTransform().LossyScale().x * root->PixelsPerUnit();
        const int half = static_cast<int>(200 * scale);
        const int halfHeight = static_cast<int>(label.FontSize() * scale);
        return {static_cast<int>(centre.x) - half, static_cast<int>(centre.y) - halfHeight, 2 * half,
                2 * halfHeight};
    }
    std::vector<uint8_t> Pixels(const Region& r) const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        std::vector<uint8_t> pixels;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                if (x < 0 || y < 0 || x >= size.width || y >= size.height) continue;
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                pixels.insert(pixels.end(), frame.begin() + static_cast<long>(at),
                              frame.begin() + static_cast<long>(at) + 3);
            }
        return pixels;
    }
    static size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        return n;
    }

    UIMain* title = nullptr;
    UIGame* hud = nullptr;
};

TEST_F(LanguageSwitchWindowTest, TheFrameAfterTheChangeShowsTheNewLanguageAndBackIsAsBefore) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(OpenTitleAndHud());
    std::vector<Engine::UILabel*> captions;
    for (Engine::Transform* word : {title->wordNew.Get(), title->wordSetting.Get(), title->wordExit.Get()}) {
        ASSERT_TRUE(word);
        captions.push_back(word->GetSceneObject().GetComponent<Engine::UILabel>());
    }
    // The HUD's notice of the topic its show gives, still up.
    ASSERT_TRUE(hud->tipLabel && hud->tipLabel->GetSceneObject().ActiveInHierarchy());
    captions.push_back(hud->tipLabel.Get());
    std::vector<Region> regions;
    std::vector<std::vector<uint8_t>> chinese;
    for (Engine::UILabel* caption : captions) {
        regions.push_back(RegionOf(*caption));
        chinese.push_back(Pixels(regions.back()));
    }

    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    runtime->RunFrame();
    for (size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(captions[i]->Text());
        const auto english = Pixels(regions[i]);
        EXPECT_GT(Differing(chinese[i], english), 200u) << "the caption is drawn anew";
        EXPECT_EQ(captions[i]->GetFont()->Name(), "UI_Latin");
    }
    EXPECT_EQ(captions[0]->Text(), "New story");

    LocalizationService::Instance().ChangeLanguage(ELanguageName::简体中文);
    runtime->RunFrame();
    for (size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(captions[i]->Text());
        EXPECT_EQ(Differing(chinese[i], Pixels(regions[i])), 0u);
    }
}

}  // namespace
