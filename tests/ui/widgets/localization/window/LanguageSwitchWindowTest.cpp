// The sample's title menu and HUD drawn in a window under the virtual display CI starts (xvfb-run): the
// first frame drawn after a language change already shows the title's captions and the HUD's notice in
// the new language's words and font, and changing back draws the very pixels of before. The title's exit
// question shows both its answers on faces of their own, in either language.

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
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"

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
    // Where a point of a widget's object lies on screen, in pixels from the bottom-left corner.
    static Engine::Vector2 ScreenPoint(const Engine::Transform& at, Engine::Vector3 offset = {}) {
        auto* root = UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>();
        const Engine::Vector3 local = root->GetTransform().InverseTransformPoint(at.TransformPoint(offset));
        return root->UIToScreen({local.x, local.y});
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

// The question is drawn, each answer's face in its own colour, wide enough for its caption in either
// language, and a language change redraws the captions on the next frame.
TEST_F(LanguageSwitchWindowTest, TheExitQuestionShowsBothAnswersOnTheirFacesInEitherLanguage) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(OpenTitleAndHud());
    const auto ask = [&]() -> UIGlobalTip* {
        title->ExitGame();
        for (int i = 0; i < 5; ++i) runtime->RunFrame();
        UIGlobalTip* asked = nullptr;
        for (const auto& entry : UIService::Instance().PopUIList)
            if (auto* open = dynamic_cast<UIGlobalTip*>(entry.Get())) asked = open;
        return asked;
    };
    // The question itself, dark on the light box.
    const auto questionDrawn = [&](UIGlobalTip& asked) {
        for (Engine::UILabel* line : {asked.uiDescribe->titleLabel->label.Get(), asked.uiDescribe->describeLabel->label.Get()}) {
            SCOPED_TRACE(line->Text());
            const auto pixels = Pixels(RegionOf(*line));
            size_t dark = 0;
            for (size_t p = 0; p + 2 < pixels.size(); p += 3) dark += pixels[p] < 100 && pixels[p + 2] < 140;
            EXPECT_GT(dark, 100u);
        }
    };
    UIGlobalTip* tip = ask();
    ASSERT_TRUE(tip && tip->btnConfirm && tip->btnCancle);
    questionDrawn(*tip);

    const auto faceColourAtEdges = [&](UILabelButton& button) {
        const Engine::UITexture& face = *button.buttonMono->normalTexture;
        const float inside = static_cast<float>(face.Width()) / 2 - 4;
        const auto& frame = platform->LastFrame();
        const int width = platform->LastFrameSize().width;
        for (float x : {-inside, inside}) {
            const Engine::Vector2 at = ScreenPoint(face.GetTransform(), {x, 0, 0});
            const size_t i =
                (static_cast<size_t>(at.y) * static_cast<size_t>(width) + static_cast<size_t>(at.x)) * 4;
            const Engine::Color drawn{frame[i] / 255.0f, frame[i + 1] / 255.0f, frame[i + 2] / 255.0f, 1};
            const Engine::Color& colour = face.GetColor();
            EXPECT_NEAR(drawn.r, colour.r, 0.02f) << x;
            EXPECT_NEAR(drawn.g, colour.g, 0.02f) << x;
            EXPECT_NEAR(drawn.b, colour.b, 0.02f) << x;
        }
    };
    std::vector<std::vector<uint8_t>> chinese;
    std::vector<int> chineseWidths;
    for (UILabelButton* button : {tip->btnConfirm.Get(), tip->btnCancle.Get()}) {
        SCOPED_TRACE(button->GetSceneObject().Name());
        faceColourAtEdges(*button);
        chinese.push_back(Pixels(RegionOf(*button->buttonMono->label)));
        chineseWidths.push_back(button->buttonMono->normalTexture->Width());
    }

    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    runtime->RunFrame();
    size_t i = 0;
    for (UILabelButton* button : {tip->btnConfirm.Get(), tip->btnCancle.Get()}) {
        SCOPED_TRACE(button->GetSceneObject().Name());
        Engine::UILabel& caption = *button->buttonMono->label;
        EXPECT_EQ(caption.GetFont()->Name(), "UI_Latin");
        EXPECT_GT(Differing(chinese[i], Pixels(RegionOf(caption))), 200u) << "the caption is drawn anew";
        EXPECT_NE(button->buttonMono->normalTexture->Width(), chineseWidths[i])
            << "the face fits the new text";
        EXPECT_GT(button->buttonMono->normalTexture->Width(), caption.Width());
        faceColourAtEdges(*button);
        ++i;
    }
    EXPECT_EQ(tip->btnCancle->buttonMono->label->Text(), "Cancel");

    // Asked again in English, the question is English and drawn.
    tip->CancleAct();
    runtime->RunFrame();
    tip = ask();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->uiDescribe->describeLabel->label->Text(), "Leave the game?");
    questionDrawn(*tip);
}

}  // namespace
