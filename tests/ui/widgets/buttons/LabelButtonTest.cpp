// The label button on the sample's face template: the face laid out around its text in either
// language and again at once on a language change, the click with the pointer and with the gamepad,
// the greyed and hidden states, the focus look, and the key icon following the input device.

#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/PanelFixture.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "ui/widgets/buttons/UILabelButton.h"

namespace UITest {
namespace {

using json = nlohmann::json;

// The sample's interface texts "取消" / "Cancel".
constexpr uint32_t kCancelText = 8004;

// Opens a panel with one label button and checks the face that the button makes for itself from
// the sample's template. OpenButton writes the style, text key and key icon into the panel's JSON,
// opens the panel and returns the button; the small helpers then read the face through the
// button's buttonMono. Language, confirm style and input device are settings shared by the whole
// process, so the tests change them freely and the destructor puts them back.
class LabelButtonTest : public PanelFixture {
protected:
    ~LabelButtonTest() override {
        // The save service may not exist, for instance when the setup failed, and the two saved
        // settings are reached through it. The gamepad switch does not depend on it and is reset
        // either way.
        if (SaveService::sInstance) {
            SaveService::Language(ELanguageName::简体中文);
            SaveService::SystemSave().confirmStyle = EConfirmStyle::A确认B取消;
        }
        ZephConfig::ActiveHandler(false);
    }

    // A panel holding one label button of the style, created with the panel.
    UILabelButton& OpenButton(EButtonStyle style, EHandlerIcon icon = EHandlerIcon::None) {
        const json button = {{"name", "button"},
                             {"components",
                              {{{"class", "Zeph.UILabelButton"},
                                {"fields",
                                 {{"buttonStyle", static_cast<int>(style)},
                                  {"textKey", kCancelText},
                                  {"handlerIcon", static_cast<int>(icon)}}}}}}};
        // The tree is cached again on each call because style, key and icon are part of it, and it
        // must be in place before Open reads it.
        Cache(UIName::UIGameOver, PanelTree(0, 1, {{"useAlpha", false}}, {button}));
        UIBase& panel = Open(UIName::UIGameOver);
        engine->Step();
        return *panel.GetTransform().Find("button")->GetSceneObject().GetComponent<UILabelButton>();
    }
    // This helper and the two below it dereference the face unchecked, so they may be used only
    // once the button has made it.
    static LocalizationButtonMono& Face(UILabelButton& button) { return *button.buttonMono; }
    static Engine::UILabel& Caption(UILabelButton& button) { return *Face(button).label; }
    static int PictureWidth(UILabelButton& button) { return Face(button).normalTexture->Width(); }
    static bool Shown(const Engine::UIWidget* widget) { return widget->GetSceneObject().ActiveSelf(); }
};

TEST_F(LabelButtonTest, TheFaceIsMadeFromTheTemplateWithTheButtonsText) {
    UILabelButton& button = OpenButton(EButtonStyle::选中红);
    ASSERT_TRUE(button.btn);
    ASSERT_TRUE(button.buttonMono);
    EXPECT_EQ(button.btn->GetTransform().Parent(), &button.GetTransform());
    EXPECT_TRUE(button.btn->ActiveSelf());
    // The link runs both ways: the button holds the face in buttonMono, and the face points back
    // to its button.
    EXPECT_EQ(Face(button).uiButton.Get(), &button);
    EXPECT_EQ(Caption(button).Text(), "取消");
    EXPECT_EQ(Caption(button).FontSize(), Face(button).GetTargetFontSize());
    EXPECT_FALSE(Shown(Face(button).iconSprite.Get())) << "a button without a key has no icon";
}

// Style 2 is as wide as the text plus one and a half font sizes (30 here), with no padding.
TEST_F(LabelButtonTest, TheFaceWidthFollowsTheTextInBothLanguagesAndAtOnceOnASwitch) {
    UILabelButton& button = OpenButton(EButtonStyle::选中红);
    // Measures the caption as it is now and expects both pictures and the hit box to be 45 wider,
    // one and a half times the font size of 30. It returns the text's width so that the languages
    // can be compared.
    const auto expectFits = [&](const char* text) -> int {
        SCOPED_TRACE(text);
        EXPECT_EQ(Caption(button).Text(), text);
        const int textWidth = Caption(button).Width();
        // A text of 55 or less would be raised to the least width of 100, and the sum below would
        // then say nothing about the text.
        EXPECT_GT(textWidth, 100 - 45) << "past the style's least width";
        EXPECT_EQ(PictureWidth(button), textWidth + 45);
        EXPECT_EQ(Face(button).focusTexture->Width(), textWidth + 45);
        EXPECT_EQ(button.boxCollider->Size().x, static_cast<float>(textWidth + 45)) << "the hit box follows";
        return textWidth;
    };
    const int chinese = expectFits("取消");

    // No frame is stepped between the switch and the check, so the face has to be laid out again
    // inside ChangeLanguage itself.
    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    const int english = expectFits("Cancel");
    EXPECT_NE(english, chinese);

    LocalizationService::Instance().ChangeLanguage(ELanguageName::简体中文);
    EXPECT_EQ(expectFits("取消"), chinese);
}

struct ClickCase {
    const char* name;
    bool gamepad;
    // How many frames the press look lasts before the action runs; 0 means the action has run by
    // the time Click returns.
    int framesBeforeAction;
};

class LabelButtonClickTest : public LabelButtonTest, public ::testing::WithParamInterface<ClickCase> {};

// The gamepad sees its press: the pick look stays for six frames, then the action runs and the look goes.
TEST_P(LabelButtonClickTest, TheActionRunsAfterThePressLook) {
    UILabelButton& button = OpenButton(EButtonStyle::选中红);
    ZephConfig::ActiveHandler(GetParam().gamepad);
    int runs = 0, objectRuns = 0;
    button.trigger = [&] { ++runs; };
    button.goTrigger = [&](Engine::SceneObject*) { ++objectRuns; };
    LocalizationButtonMono& face = Face(button);

    button.Click();
    // Each round checks first and steps afterwards. With the gamepad the action is still waiting
    // in rounds 0 to 5, and the sixth step runs it; with the pointer the loop is skipped and the
    // checks below follow Click directly.
    for (int frame = 0; frame < GetParam().framesBeforeAction; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(Shown(face.focusTexture.Get()));
        EXPECT_TRUE(Shown(face.pickOnTexture.Get()));
        EXPECT_FALSE(Shown(face.normalTexture.Get()));
        EXPECT_EQ(Caption(button).GetColor(), ZephConfig::uiLabelFocusColor);
        engine->Step();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(objectRuns, 0) << "a label button runs only its plain action";
    EXPECT_TRUE(Shown(face.normalTexture.Get()));
    EXPECT_FALSE(Shown(face.focusTexture.Get()));
    EXPECT_FALSE(Shown(face.pickOnTexture.Get()));
    EXPECT_EQ(Caption(button).GetColor(), ZephConfig::uiLabelNormalColor);
}

// The last argument names each run after its device, and gtest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Devices, LabelButtonClickTest,
                         ::testing::Values(ClickCase{"pointer", false, 0}, ClickCase{"gamepad", true, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelButtonTest, AGreyedOrHiddenFaceRefusesTheClickAndUsableAgainRestoresTheLook) {
    UILabelButton& button = OpenButton(EButtonStyle::选中红);
    LocalizationButtonMono& face = Face(button);
    int runs = 0;
    button.trigger = [&] { ++runs; };

    // The grey goes over the whole face at once: the caption by colour, the pictures by the
    // background material and the icon by its own, even though this button shows no icon.
    button.Active(false, true);
    EXPECT_FALSE(button.AllowClick());
    EXPECT_EQ(Caption(button).GetColor(), ZephConfig::uiDesktopDisableColor);
    EXPECT_EQ(face.normalTexture->GetMaterial(), UIService::matBgDisable);
    EXPECT_EQ(face.focusTexture->GetMaterial(), UIService::matBgDisable);
    EXPECT_EQ(face.iconSprite->GetMaterial(), UIService::matIconDisable);
    button.Focus(true, true);
    EXPECT_EQ(Caption(button).GetColor(), ZephConfig::uiDesktopDisableColor) << "greyed text keeps its grey";
    button.Click();
    EXPECT_EQ(runs, 0);

    button.Active(true, true);
    // Becoming usable sets the desktop's normal colour, a different constant from the label colour
    // that the caption takes after a click.
    EXPECT_EQ(Caption(button).GetColor(), ZephConfig::uiDesktopNormalColor);
    EXPECT_EQ(face.normalTexture->GetMaterial(), nullptr);
    EXPECT_EQ(face.iconSprite->GetMaterial(), nullptr);
    // Only the face's object is hidden here, not the button, so AllowClick has to look at the face
    // as well as at the hit box.
    button.btn->SetActive(false);
    EXPECT_FALSE(button.AllowClick()) << "the hit box is enabled, but the face is hidden";
    button.Click();
    EXPECT_EQ(runs, 0);
    button.btn->SetActive(true);
    button.Click();
    EXPECT_EQ(runs, 1);
}

struct FocusCase {
    EButtonStyle style;
    // The caption's colour without focus, expected both before the first focus and after the last
    // one is taken away.
    Engine::Color unfocused;
};

class LabelButtonFocusTest : public LabelButtonTest, public ::testing::WithParamInterface<FocusCase> {};

// The panel's look dispatcher hands the focus to the button; the dashed plot node's caption is white.
TEST_P(LabelButtonFocusTest, ThePanelsFocusLookShowsTheFacesLook) {
    UILabelButton& button = OpenButton(GetParam().style);
    // OpenButton returns just the button, so the open panel is fetched by the name it was cached
    // under.
    UIBase& panel = *Service().GetUIBaseByName(UIName::UIGameOver);
    LocalizationButtonMono& face = Face(button);
    EXPECT_EQ(Caption(button).GetColor(), GetParam().unfocused);

    panel.UIFocus(&button.GetSceneObject(), true, false);
    EXPECT_EQ(Caption(button).GetColor(), ZephConfig::uiLabelFocusColor);
    EXPECT_TRUE(Shown(face.focusTexture.Get()));
    EXPECT_FALSE(Shown(face.pickOnTexture.Get())) << "hovered, not picked";
    panel.UIFocus(&button.GetSceneObject(), true, true);
    EXPECT_TRUE(Shown(face.pickOnTexture.Get()));
    // The pick flag is still set while the focus goes, and the face must return to its normal look
    // all the same.
    panel.UIFocus(&button.GetSceneObject(), false, true);
    EXPECT_EQ(Caption(button).GetColor(), GetParam().unfocused);
    EXPECT_TRUE(Shown(face.normalTexture.Get()));
    EXPECT_FALSE(Shown(face.focusTexture.Get()));
}

INSTANTIATE_TEST_SUITE_P(Styles, LabelButtonFocusTest,
                         ::testing::Values(FocusCase{EButtonStyle::选中红, ZephConfig::uiLabelNormalColor},
                                           FocusCase{EButtonStyle::剧情虚节点, Engine::Color::White()}));

// The key icon shows only with the gamepad, in the confirm style's letter, and widens the face.
TEST_F(LabelButtonTest, TheKeyIconFollowsTheDeviceAndTheConfirmStyle) {
    UILabelButton& button = OpenButton(EButtonStyle::选中红, EHandlerIcon::A);
    Engine::UISprite& icon = *Face(button).iconSprite;
    const int textWidth = Caption(button).Width();
    EXPECT_FALSE(Shown(&icon));
    EXPECT_EQ(PictureWidth(button), textWidth + 45);

    // The style is set before the gamepad is switched on, because the switch is what brings up the
    // icon and picks its letter: key A appears as "B" when B confirms.
    SaveService::SystemSave().confirmStyle = EConfirmStyle::B确认A取消;
    ZephConfig::ActiveHandler(true);
    EXPECT_TRUE(Shown(&icon));
    EXPECT_EQ(icon.SpriteName(), "B");
    const int size = Face(button).GetTargetFontSize();
    EXPECT_EQ(icon.Height(), size);
    EXPECT_EQ(icon.Width(), size) << "the sample's key sprites are square";
    // With a font size of 30 the icon takes 30 and the margin grows from 45 to 60, so a text of 60
    // would give a face of 150.
    EXPECT_EQ(PictureWidth(button), textWidth + size + 60) << "two font sizes with an icon";
    // The icon stands left of the centre by half the text and half its own width: for a text of 60
    // and an icon of 30 that is -45.
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalPosition().x, -static_cast<float>(textWidth + size) / 2);

    SaveService::SystemSave().confirmStyle = EConfirmStyle::A确认B取消;
    button.DisplayIcon(false);
    EXPECT_FALSE(Shown(&icon));
    EXPECT_EQ(PictureWidth(button), textWidth + 45);
    // Showing the icon again reads the confirm style afresh, so the change made above appears as
    // "A" without a change of device.
    button.DisplayIcon(true);
    EXPECT_EQ(icon.SpriteName(), "A");
}

}  // namespace
}  // namespace UITest
