// The game's buttons: when a click counts and what it runs, the panel's trigger reaching it, the looks
// of the sprite and picture buttons, and the face layout and key icons of each style.

#include <memory>
#include <string>
#include <vector>

#include "data/bundles/ResourceMgr.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/PanelFixture.h"
#include "ui/widgets/buttons/ButtonStyles.h"
#include "ui/widgets/buttons/UISpriteButton.h"
#include "ui/widgets/buttons/UITextureButton.h"

namespace UITest {
namespace {

using Engine::SceneObject;
using json = nlohmann::json;

// Drives the buttons in two ways: inside a panel built from JSON, where a scripted mouse or the
// panel's trigger reaches them, and as objects made straight in the world, where a test calls
// Click, Focus, Active and Display itself. The constructor only caches the panel tree, so a test
// that needs the panel calls OpenPanel first and then takes the button out of it with Button.
// SpriteButtonTest adds a ready sprite button to this fixture. The style tests at the end use no
// fixture and compare the results of plain functions with tables.
class ButtonsTest : public PanelFixture {
protected:
    ButtonsTest() {
        // ASSERT macros cannot be used in a constructor, so a failed boot just ends the setup
        // early, before anything touches the engine.
        if (!booted) return;
        // One 200 x 100 button at the centre of an in-scene panel.
        const json button = {{"name", "button"},
                             {"components",
                              {{{"class", "UIWidget"}, {"fields", {{"width", 200}, {"height", 100}}}},
                               {{"class", "Zeph.UIZephButton"}}}}};
        // The tree is stored under an existing panel name because Open takes a UIName. Caching has
        // to come before OpenPanel, which opens the panel by that same name.
        Cache(UIName::UIGameOver, PanelTree(0, 1, {{"useAlpha", false}}, {button}));
        // The gamepad setting is static and would carry over from an earlier test in the same
        // process, so it is switched off here for the pointer clicks.
        ZephConfig::ActiveHandler(false);
    }

    UIBase& OpenPanel() {
        // The trigger's debounce counts from the start of time, as it does in the game.
        engine->Step(30);
        UIBase& panel = Open(UIName::UIGameOver);
        engine->Step();
        return panel;
    }
    // The panel must be open and hold a child named "button", since neither the lookup nor the
    // component is checked before it is dereferenced.
    static UIZephButton& Button(UIBase& panel) {
        return *panel.GetTransform().Find("button")->GetSceneObject().GetComponent<UIZephButton>();
    }
    // Takes a point in UI units with the panel's centre at (0, 0) and converts it to screen pixels
    // for the scripted mouse. The move, the press and the release each get a frame of their own,
    // so the engine sees three separate input states. With the 200 x 100 button at the centre,
    // points within 100 across and 50 up or down of (0, 0) hit it.
    void ClickAt(Engine::Vector2 at) {
        auto* root = Service().UiRoot()->GetComponent<Engine::UIRoot>();
        engine->Platform().Script().MoveMouse(root->UIToScreen(at));
        engine->Step();
        engine->Platform().Script().PressMouseButton(0);
        engine->Step();
        engine->Platform().Script().ReleaseMouseButton(0);
        engine->Step();
    }
    SceneObject& Object(const std::string& name) { return engine->GetWorld().CreateObject(name); }
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& child = Object(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
};

// The table's rows run on the same button and build on each other, so their order matters. Click
// is called directly, which leaves the pointer and the panel's debounce out of the result.
TEST_F(ButtonsTest, AClickRunsBothActionsOnlyWhileTheButtonIsShownAndItsHitBoxEnabled) {
    UIZephButton& button = Button(OpenPanel());
    ASSERT_TRUE(button.boxCollider) << "made when the button was created";
    EXPECT_EQ(button.boxCollider.Get(), button.GetSceneObject().GetComponent<Engine::UIBoxCollider>());
    std::vector<std::string> runs;
    button.trigger = [&] { runs.push_back("trigger"); };
    // The action should receive the button's own object; another one is recorded as "go?" and
    // fails the comparison. As both actions write to one list, their order is checked as well: the
    // plain action first, then the one with the object.
    button.goTrigger = [&](SceneObject* obj) {
        runs.push_back(obj == &button.GetSceneObject() ? "go" : "go?");
    };

    const struct {
        const char* name;
        // The second flag says whether Active may also switch the hit box. In the second row it is
        // false, so the hit box enabled by the first row stays on and the greyed button still
        // clicks. The fourth row enables the hit box again, so in the last row hiding alone is
        // what refuses the click.
        bool active, setCollider, shown, clicks;
    } cases[] = {
        {"usable", true, true, true, true},
        {"greyed look only", false, false, true, true},
        {"greyed with its hit box", false, true, true, false},
        {"usable again", true, true, true, true},
        {"hidden", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button.Active(c.active, c.setCollider);
        button.Display(c.shown);
        // The flag follows the first argument in every row, even where the click is still allowed,
        // so it cannot stand in for AllowClick.
        EXPECT_EQ(button.activeFlag, c.active);
        EXPECT_EQ(button.AllowClick(), c.clicks);
        runs.clear();
        button.Click();
        EXPECT_EQ(runs, (c.clicks ? std::vector<std::string>{"trigger", "go"} : std::vector<std::string>{}));
    }
}

// The panel's trigger clicks a button with a plain action, at most once per half second, and still
// runs its own trigger rule.
TEST_F(ButtonsTest, ThePanelsTriggerClicksTheButtonOnceWithinItsDebounce) {
    UIBase& panel = OpenPanel();
    UIZephButton& button = Button(panel);
    int clicks = 0;
    // The action is registered with the panel too, which is how a pointer click on the button gets
    // to it.
    button.RegisterMouseEvent(panel, [&] { ++clicks; });
    ClickAt({0, 0});
    EXPECT_EQ(clicks, 1) << "the pointer reaches the action through the panel";
    engine->Step(16);  // 0.3 s after the click
    panel.Trigger(&button.GetSceneObject());
    EXPECT_EQ(clicks, 1);
    // By now 36 frames have passed since the counted click, more than half a second, but only 20
    // since the refused one. The second click therefore also shows that a refused trigger does not
    // start the wait again.
    engine->Step(20);
    panel.Trigger(&button.GetSceneObject());
    EXPECT_EQ(clicks, 2);

    // Only a plain action lets the trigger click.
    int withArgs = 0;
    // Registering null takes the plain action away, leaving the button with just the action that
    // gets an object.
    button.RegisterMouseEvent(panel, nullptr);
    button.RegisterMouseEventWithArgs(panel, [&](SceneObject*) { ++withArgs; });
    // Forty frames are well past the debounce, so the zero below comes from the missing plain
    // action and not from a trigger that was too early.
    engine->Step(40);
    panel.Trigger(&button.GetSceneObject());
    EXPECT_EQ(withArgs, 0);
    EXPECT_EQ(clicks, 2);
}

// Adds a sprite button outside any panel, with an atlas that knows exactly two sprites, "off" and
// "on". Both pointers stay null when the engine did not boot; the objects belong to the scene, and
// the fixture does not delete them.
class SpriteButtonTest : public ButtonsTest {
protected:
    SpriteButtonTest() {
        if (!booted) return;
        SceneObject& object = Object("sprite button");
        // The sprite goes onto the object before the button does, so that the button has a sprite
        // beside it to find; the first test checks that uiSprite is this one.
        sprite = &object.AddComponent<Engine::UISprite>();
        sprite->SetAtlas(std::make_shared<Engine::UIAtlas>(
            "test.atlas", nullptr, std::vector<Engine::UISpriteData>{{.name = "off"}, {.name = "on"}}));
        sprite->SetSpriteName("off");
        button = &object.AddComponent<UISpriteButton>();
        button->normalSpriteName = "off";
        button->focusSpriteName = "on";
    }
    Engine::UISprite* sprite = nullptr;
    UISpriteButton* button = nullptr;
};

// Two looks are followed side by side: the sprite's name, which changes with the focus, and its
// material, which shows the highlight or the grey. The steps share one button, so each starts from
// the state the step before it left.
TEST_F(SpriteButtonTest, TheSpriteFollowsTheFocusAndHighlightsOnlyWhenAllowedAndUsable) {
    ASSERT_EQ(button->uiSprite.Get(), sprite);
    button->Focus(true, true);
    EXPECT_EQ(sprite->SpriteName(), "on");
    EXPECT_EQ(sprite->GetMaterial(), nullptr) << "no highlight unless the template allows it";
    button->allowHighlight = true;
    button->Focus(true, false);
    EXPECT_EQ(sprite->GetMaterial(), UIService::matFocus);
    button->Click();
    EXPECT_EQ(sprite->SpriteName(), "off") << "a click drops the focus look";
    EXPECT_EQ(sprite->GetMaterial(), nullptr);

    button->Active(false, true);
    EXPECT_EQ(sprite->GetMaterial(), UIService::matIconDisable);
    // The name and the material part ways here: the focus still switches the sprite to "on", while
    // the grey material outranks the highlight although allowHighlight is set.
    button->Focus(true, false);
    EXPECT_EQ(sprite->SpriteName(), "on");
    EXPECT_EQ(sprite->GetMaterial(), UIService::matIconDisable) << "a greyed button keeps its grey";
    // Making the button usable clears the material altogether. The highlight does not come back by
    // itself, although the last call to Focus gave the button the focus.
    button->Active(true, true);
    EXPECT_EQ(sprite->GetMaterial(), nullptr);

    button->Focus(true, false);
    button->Display(false);
    EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
    EXPECT_EQ(sprite->SpriteName(), "off") << "hiding drops the focus look";
}

// Both names are absent from the atlas, so the sprite has to keep the "off" it was given in the
// constructor.
TEST_F(SpriteButtonTest, SpritesTheAtlasLacksAreReportedOnceEachAndTheSpriteStays) {
    button->focusSpriteName = "missing";
    button->normalSpriteName = "also missing";
    // Earlier messages are dropped so that the count covers just the loop. Three rounds ask for
    // two absent names, six requests in all, and should leave two warnings.
    log.clear();
    for (int i = 0; i < 3; ++i) {
        button->Focus(true, true);
        EXPECT_EQ(sprite->SpriteName(), "off");
        button->Focus(false, true);
        EXPECT_EQ(sprite->SpriteName(), "off");
    }
    // Searching for "missing" finds both reports, because the word is also part of "also missing".
    const auto reports = std::count_if(log.begin(), log.end(), [](const Engine::LogEntry& e) {
        return e.type == Engine::LogType::Warning && e.text.find("missing") != std::string::npos;
    });
    EXPECT_EQ(reports, 2) << "once for each name";
}

TEST_F(ButtonsTest, APictureButtonShowsOnePictureForEachState) {
    SceneObject& object = Object("picture button");
    auto picture = [&](const char* name) { return &Child(object, name).AddComponent<Engine::UITexture>(); };
    Engine::UITexture* normal = picture("normal");
    Engine::UITexture* focus = picture("focus");
    Engine::UITexture* pick = picture("pick");
    auto& button = object.AddComponent<UITextureButton>();
    button.normalTexture = normal;
    button.focusTexture = focus;
    button.pickOnTexture = pick;
    button.allowHighlight = true;

    const struct {
        // The pick flag counts only together with the focus: the last row sets it without focus
        // and still expects the normal picture. In each row exactly one of the three pictures is
        // shown.
        bool isFocus, pickOn;
        bool normal, focus, pick;
    } cases[] = {
        {false, false, true, false, false},
        {true, false, false, true, false},
        {true, true, false, false, true},
        {false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isFocus << c.pickOn);
        button.Focus(c.isFocus, c.pickOn);
        EXPECT_EQ(normal->GetSceneObject().ActiveSelf(), c.normal);
        EXPECT_EQ(focus->GetSceneObject().ActiveSelf(), c.focus);
        EXPECT_EQ(pick->GetSceneObject().ActiveSelf(), c.pick);
        // The pick picture's material depends on the focus alone, so in the second row it is
        // highlighted while its object is inactive.
        EXPECT_EQ(pick->GetMaterial(), c.isFocus ? UIService::matFocus : nullptr) << "hidden pictures too";
    }
    button.Focus(true, true);
    // Hiding puts the button back to its unfocused look, so the normal picture is active again and
    // the picked one is not.
    button.Display(false);
    EXPECT_TRUE(normal->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(pick->GetSceneObject().ActiveSelf());

    // A button without some pictures shows what it has.
    button.focusTexture = nullptr;
    button.Display(true);
    // The normal picture gives way to the focus look even though no focus picture is left to take
    // its place.
    button.Focus(true, false);
    EXPECT_FALSE(normal->GetSceneObject().ActiveSelf());
}

// The sample's buttons as a panel's focus look meets them: every picture they name is there.
TEST_F(ButtonsTest, TheSampleButtonsShowTheirFocusPictures) {
    UIBase& panel = OpenPanel();
    SceneObject* spriteButton =
        ResourceMgr::GetSceneObject("Templates/UI/SpriteButton.template", &panel.GetTransform());
    SceneObject* textureButton =
        ResourceMgr::GetSceneObject("Templates/UI/TextureButton.template", &panel.GetTransform());
    ASSERT_TRUE(spriteButton && textureButton);
    auto* sprite = spriteButton->GetComponent<Engine::UISprite>();
    auto* pictures = textureButton->GetComponent<UITextureButton>();
    ASSERT_TRUE(sprite && pictures && pictures->normalTexture && pictures->focusTexture &&
                pictures->pickOnTexture);
    // Cleared after the templates are loaded, so the last check covers only what the focus changes
    // below log.
    log.clear();
    for (bool pickOn : {false, true}) {
        SCOPED_TRACE(pickOn);
        panel.UIFocus(spriteButton, true, pickOn);
        panel.UIFocus(textureButton, true, pickOn);
        engine->Step();
        EXPECT_EQ(sprite->SpriteName(), "手帐_选中");
        EXPECT_TRUE(sprite->GetSprite());
        EXPECT_EQ(sprite->GetMaterial(), UIService::matFocus) << "the sample lets it highlight";
        EXPECT_EQ(pictures->pickOnTexture->GetSceneObject().ActiveSelf(), pickOn);
        // Checked in both rounds, so the pick picture must have its texture even while it is
        // hidden.
        EXPECT_TRUE(pictures->pickOnTexture->GetTexture());
        panel.UIFocus(spriteButton, false, pickOn);
        panel.UIFocus(textureButton, false, pickOn);
        EXPECT_EQ(sprite->SpriteName(), "手帐_未选中");
        EXPECT_TRUE(pictures->normalTexture->GetSceneObject().ActiveSelf());
    }
    EXPECT_FALSE(LoggedContaining("缺少")) << "no picture is missing";
}

TEST(ButtonStyleTest, EachStyleSetsItsPaddingAndLaysOutItsFace) {
    const struct {
        EButtonStyle style;
        // An empty optional means the style sets no padding, which differs from the red style's
        // explicit (0, 0). The value 9 lies outside the listed styles and must give an empty
        // optional too.
        std::optional<Engine::Vector2Int> padding;
    } paddings[] = {
        {EButtonStyle::话题, Engine::Vector2Int{18, 18}},
        {EButtonStyle::剧情主线节点, Engine::Vector2Int{36, 26}},
        {EButtonStyle::选中红, Engine::Vector2Int{0, 0}},
        {EButtonStyle::选中粉, Engine::Vector2Int{10, 10}},
        {EButtonStyle::剧情虚节点, std::nullopt},
        {EButtonStyle::剧情BE节点, Engine::Vector2Int{36, 26}},
        {EButtonStyle::剧情HE节点, Engine::Vector2Int{36, 26}},
        {static_cast<EButtonStyle>(9), std::nullopt},
    };
    for (const auto& p : paddings) {
        SCOPED_TRACE(static_cast<int>(p.style));
        EXPECT_EQ(ButtonStylePadding(p.style), p.padding);
    }

    // Font size 20 adds 30 without the icon and 40 with it; 23 adds 34 (34.5 rounds to even); the
    // padding (10, 6) adds to both sides, so a label w x 40 makes W = w + 40 and H = 66 without the icon.
    const Engine::Vector2Int padding{10, 6};
    // A topic is at least 300 wide and its picture adds 50: 210 + 30 + 10 = 250 is raised to 300
    // and gives 350, while 280 + 30 + 10 = 320 gives 370. The main line has a least width of 400
    // and red one of 100, so red's 30 + 40 = 70 becomes 100. Pink adds the 10 once more: 60 + 40 +
    // 10 = 110.
    const struct {
        const char* name;
        EButtonStyle style;
        int width, fontSize;
        bool icon;
        // The heights come from 40 + 20 + 6 = 66, or 69 at font size 23. The happy end's picture
        // is 50 taller than that, 116, while its pick picture stays at 66.
        Engine::Vector2Int picture, pickOn;
        Engine::Vector2 label, place;
        // Set to 10 only when the width passes the style's limit, not when it meets it. A topic of
        // 256 at size 23 makes 256 + 34 + 10 = 300 and gets no offset; rounding 34.5 up to 35
        // would make 301 and bring one.
        std::optional<int> offsetX;
    } cases[] = {
        {"topic, short",
         EButtonStyle::话题,
         210,
         20,
         false,
         {350, 66},
         {0, 0},
         {0, -5},
         {0, 0},
         std::nullopt},
        {"topic, long", EButtonStyle::话题, 280, 20, false, {370, 66}, {0, 0}, {0, -5}, {0, 0}, 10},
        {"topic, exactly 300",
         EButtonStyle::话题,
         260,
         20,
         false,
         {350, 66},
         {0, 0},
         {0, -5},
         {0, 0},
         std::nullopt},
        {"topic, icon", EButtonStyle::话题, 270, 20, true, {370, 66}, {0, 0}, {0, -5}, {0, 0}, 10},
        {"topic, halves to even",
         EButtonStyle::话题,
         256,
         23,
         false,
         {350, 69},
         {0, 0},
         {0, -5},
         {0, 0},
         std::nullopt},
        {"main line, short",
         EButtonStyle::剧情主线节点,
         300,
         20,
         false,
         {400, 66},
         {400, 66},
         {20, 0},
         {0, 0},
         std::nullopt},
        {"main line, long",
         EButtonStyle::剧情主线节点,
         381,
         20,
         false,
         {421, 66},
         {421, 66},
         {20, 0},
         {0, 0},
         10},
        {"red", EButtonStyle::选中红, 30, 20, false, {100, 66}, {0, 0}, {0, 0}, {0, 0}, std::nullopt},
        {"pink counts its padding twice",
         EButtonStyle::选中粉,
         60,
         20,
         false,
         {110, 66},
         {0, 0},
         {0, 0},
         {0, 0},
         std::nullopt},
        {"virtual, long", EButtonStyle::剧情虚节点, 370, 20, false, {410, 66}, {0, 0}, {0, 0}, {0, 0}, 10},
        {"bad end, long", EButtonStyle::剧情BE节点, 380, 20, false, {420, 66}, {420, 66}, {0, 0}, {0, 0}, 10},
        {"happy end is taller",
         EButtonStyle::剧情HE节点,
         300,
         20,
         false,
         {400, 116},
         {400, 66},
         {20, 0},
         {-6, -12},
         std::nullopt},
        {"unknown style",
         static_cast<EButtonStyle>(9),
         300,
         20,
         false,
         {340, 66},
         {0, 0},
         {0, 0},
         {0, 0},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonFaceLayout face = LayoutButtonFace(c.style, c.width, 40, c.fontSize, c.icon, padding);
        EXPECT_EQ(face.picture, c.picture);
        EXPECT_EQ(face.pickOnPicture, c.pickOn);
        EXPECT_EQ(face.labelPosition, c.label);
        EXPECT_EQ(face.picturePosition, c.place);
        EXPECT_EQ(face.offsetX, c.offsetX);
    }
}

// X and Y stand in the table to show that the confirm style leaves them alone, while A and B trade
// places.
TEST(ButtonStyleTest, SwappedConfirmKeysSwapOnlyTheAAndBIcons) {
    const struct {
        EHandlerIcon icon;
        const char* normal;
        const char* swapped;
    } cases[] = {
        {EHandlerIcon::None, "", ""}, {EHandlerIcon::A, "A", "B"}, {EHandlerIcon::B, "B", "A"},
        {EHandlerIcon::X, "X", "X"},  {EHandlerIcon::Y, "Y", "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        EXPECT_EQ(HandlerIconSpriteName(c.icon, EConfirmStyle::A确认B取消), c.normal);
        EXPECT_EQ(HandlerIconSpriteName(c.icon, EConfirmStyle::B确认A取消), c.swapped);
    }
}

}  // namespace
}  // namespace UITest
