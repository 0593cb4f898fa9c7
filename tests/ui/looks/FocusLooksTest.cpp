// The hover, pick and disabled looks as the panels paint them: which labels and sprites change colour,
// the focus scale, the highlight and the materials, and who paints when a widget has a look of its own.

#include <string>
#include <vector>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/PanelFixture.h"
#include "ui/looks/UIFocus.h"
#include "ui/widgets/buttons/UISpriteButton.h"
#include "ui/widgets/localization/ZephLabelMono.h"

namespace UITest {
namespace {

using Engine::Color;
using Engine::SceneObject;

// Lies outside the theme, so the looks that recolour theme labels must leave it alone.
const Color kRed{1, 0, 0, 1};

// Builds widgets directly in the world instead of from templates. The panel is a bare UIBase that
// is never opened through the service; it only serves to call the focus functions on.
class FocusLooksTest : public PanelFixture {
protected:
    FocusLooksTest() {
        if (booted) panel = &engine->GetWorld().CreateObject("panel").AddComponent<UIBase>();
    }

    // The new object belongs to the world; callers get a reference to it, already placed under its
    // parent.
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& child = engine->GetWorld().CreateObject(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    Engine::UILabel& Label(SceneObject& parent, const std::string& name, const Color& color) {
        auto& label = Child(parent, name).AddComponent<Engine::UILabel>();
        label.SetColor(color);
        return label;
    }
    Engine::UISprite& Sprite(SceneObject& parent, const std::string& name, const Color& color) {
        auto& sprite = Child(parent, name).AddComponent<Engine::UISprite>();
        sprite.SetColor(color);
        return sprite;
    }

    UIBase* panel = nullptr;
};

// A widget without a look of its own: theme-coloured labels follow, others keep their colour, the
// pick look scales only a widget at scale 1, and the hover material comes and goes.
TEST_F(FocusLooksTest, APlainWidgetRecoloursOnlyThemeLabelsAndScalesOnlyFromOne) {
    // Two starting scales are needed: 1 may grow to 1.03 in the pick look, while 1.2 must stay
    // untouched both on focus and on return.
    for (float templateScale : {1.0f, 1.2f}) {
        SCOPED_TRACE(templateScale);
        SceneObject& widget = engine->GetWorld().CreateObject("widget");
        widget.GetTransform().SetLocalScale({templateScale, templateScale, templateScale});
        Engine::UILabel& normal = Label(widget, "normal", ZephConfig::uiLabelNormalColor);
        Engine::UILabel& white = Label(widget, "white", Color::White());
        Engine::UILabel& red = Label(widget, "red", kRed);
        Engine::UISprite& icon = Sprite(widget, "icon", ZephConfig::uiIconNormalColor);
        // The highlight is never passed to the panel, which has to find it among the widget's
        // children by this name.
        SceneObject& highlight = Child(widget, "bgPickOn");
        highlight.SetActive(false);

        // The second argument turns the look on or off, and the third chooses between hover,
        // false, and pick, true.
        panel->UIFocus(&widget, true, false);
        EXPECT_EQ(icon.GetMaterial(), UIService::matFocus) << "hover";
        EXPECT_EQ(white.GetColor(), ZephConfig::uiLabelFocusColor);
        EXPECT_FALSE(highlight.ActiveSelf());

        // The pick look follows the hover look without an unfocus between them, so it has to
        // remove the hover material itself.
        panel->UIFocus(&widget, true, true);
        EXPECT_EQ(icon.GetMaterial(), nullptr) << "the pick look has no hover material";
        EXPECT_TRUE(highlight.ActiveSelf());
        EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, templateScale == 1 ? 1.03f : templateScale);
        EXPECT_EQ(normal.GetColor(), ZephConfig::uiLabelFocusColor);

        // Nothing remembers the colours from before the focus: the white label ends in the theme's
        // normal colour. Red was never recoloured and therefore keeps its own.
        panel->UIFocus(&widget, false, true);
        EXPECT_FALSE(highlight.ActiveSelf());
        EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, templateScale);
        EXPECT_EQ(normal.GetColor(), ZephConfig::uiLabelNormalColor);
        EXPECT_EQ(white.GetColor(), ZephConfig::uiLabelNormalColor) << "white does not come back";
        EXPECT_EQ(red.GetColor(), kRed);
    }
}

// A localised label unfocuses to its own default colour, or keeps its colour when told to; a plain
// label beside it goes back to the theme colour.
TEST_F(FocusLooksTest, APickedWidgetsLocalisedLabelsReturnToTheirOwnDefaultColour) {
    SceneObject& widget = engine->GetWorld().CreateObject("widget");
    Engine::UILabel& plain = Label(widget, "plain", Color::White());
    Engine::UILabel& localised = Label(widget, "localised", Color::White());
    // White is changeable, so the focus recolours this label like the plain one. The stored
    // default makes the difference on the way back, where the plain label turns to the theme
    // colour.
    localised.GetSceneObject().AddComponent<ZephLabelMono>().SetDefaultColor(Color::White());
    Engine::UILabel& kept = Label(widget, "kept", ZephConfig::uiLabelNormalColor);
    // This label has a theme colour and would normally follow the focus; the flag alone holds it
    // back in both directions.
    kept.GetSceneObject().AddComponent<ZephLabelMono>().forbiddenChangeFontColor = true;

    panel->UIFocus(&widget, true, true);
    EXPECT_EQ(plain.GetColor(), ZephConfig::uiLabelFocusColor);
    EXPECT_EQ(localised.GetColor(), ZephConfig::uiLabelFocusColor);
    EXPECT_EQ(kept.GetColor(), ZephConfig::uiLabelNormalColor);

    panel->UIFocus(&widget, false, true);
    EXPECT_EQ(plain.GetColor(), ZephConfig::uiLabelNormalColor);
    EXPECT_EQ(localised.GetColor(), Color::White());
    EXPECT_EQ(kept.GetColor(), ZephConfig::uiLabelNormalColor);
}

// Every label under the object, hidden ones too, gets the language side once, sized as asked.
TEST_F(FocusLooksTest, AddLabelMonoGivesEachLabelOneLanguageSide) {
    // A small screen scales the UI by 1.2.
    ZephConfig::isSteamDeck = true;
    SceneObject& widget = engine->GetWorld().CreateObject("widget");
    Engine::UILabel& shown = Label(widget, "shown", ZephConfig::uiLabelNormalColor);
    // At the small screen's factor of 1.2 a scaled size of 30 would become 36, so a size still at
    // 30 proves that scaling was left out.
    shown.SetFontSize(30);
    Engine::UILabel& hidden = Label(widget, "hidden", ZephConfig::uiLabelNormalColor);
    hidden.SetFontSize(30);
    hidden.GetSceneObject().SetActive(false);
    Engine::UILabel& own = Label(widget, "own", ZephConfig::uiLabelNormalColor);
    // This label has its component before the call, with scaling still allowed, and must come out
    // of both passes unchanged.
    ZephLabelMono& ownMono = own.GetSceneObject().AddComponent<ZephLabelMono>();

    // The second pass asks for the opposite setting. It must add no second component and must not
    // overwrite the flag that the first pass set.
    for (bool forbiddenScale : {true, false}) {
        SCOPED_TRACE(forbiddenScale);
        ZephConfig::AddLabelMono(widget, forbiddenScale);
        for (Engine::UILabel* label : {&shown, &hidden, &own})
            EXPECT_EQ(label->GetSceneObject().GetComponents<ZephLabelMono>().size(), 1u)
                << label->GetSceneObject().Name();
    }
    EXPECT_TRUE(shown.GetSceneObject().GetComponent<ZephLabelMono>()->forbiddenScale);
    EXPECT_TRUE(hidden.GetSceneObject().GetComponent<ZephLabelMono>()->forbiddenScale);
    EXPECT_FALSE(ownMono.forbiddenScale) << "a label that had one keeps it as it was";
    EXPECT_EQ(shown.FontSize(), 30) << "the size not scaled, as asked";
    // The flag is static and would otherwise go on scaling the UI after this test.
    ZephConfig::isSteamDeck = false;
}

// A widget with its own focus look: the pick look shows its highlight in the pick-on colours and leaves
// the highlight's own sprite alone; the hover look only recolours in the focus colours.
TEST_F(FocusLooksTest, AWidgetWithItsOwnLookPaintsItInsteadOfThePanel) {
    SceneObject& widget = engine->GetWorld().CreateObject("widget");
    Engine::UILabel& caption = Label(widget, "caption", ZephConfig::uiLabelNormalColor);
    Engine::UILabel& red = Label(widget, "red", kRed);
    Engine::UISprite& icon = Sprite(widget, "icon", ZephConfig::uiIconNormalColor);
    SceneObject& highlight = Child(widget, "bgPickOn");
    Engine::UISprite& highlightSprite = highlight.AddComponent<Engine::UISprite>();
    // The highlight's sprite gets a colour that the look does change on the icon, so only its
    // place on the highlight can exempt it.
    highlightSprite.SetColor(ZephConfig::uiIconNormalColor);
    highlight.SetActive(false);
    const Color pickLabel{1, 1, 1, 1};
    const Color pickSprite{0.5f, 0.5f, 0.5f, 1};
    // The two empty arguments leave the hover colours unset, and the hover check at the end then
    // expects the theme's focus colours. The last two set the pick look's label and sprite
    // colours.
    ZephConfig::AddFocusMono(widget, {}, {}, pickLabel, pickSprite);
    ASSERT_TRUE(widget.GetComponent<UIFocus>());

    // The call goes to the panel as for a plain widget; the UIFocus component on the widget makes
    // the difference.
    panel->UIFocus(&widget, true, true);
    EXPECT_TRUE(highlight.ActiveSelf());
    EXPECT_EQ(caption.GetColor(), pickLabel);
    EXPECT_EQ(icon.GetColor(), pickSprite);
    EXPECT_EQ(highlightSprite.GetColor(), ZephConfig::uiIconNormalColor);
    EXPECT_EQ(icon.GetMaterial(), nullptr) << "the own look sets no material";
    EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, 1.03f);

    panel->UIFocus(&widget, false, true);
    EXPECT_FALSE(highlight.ActiveSelf());
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiLabelNormalColor);
    EXPECT_EQ(icon.GetColor(), ZephConfig::uiIconNormalColor);
    EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, 1);

    // Hover uses the other pair of colours and, unlike the pick look, neither shows the highlight
    // nor changes the scale.
    panel->UIFocus(&widget, true, false);
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiLabelFocusColor);
    EXPECT_EQ(icon.GetColor(), ZephConfig::uiIconFocusColor);
    EXPECT_FALSE(highlight.ActiveSelf());
    EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(red.GetColor(), kRed);
}

TEST_F(FocusLooksTest, AGameButtonShowsItsOwnFocusLook) {
    SceneObject& widget = engine->GetWorld().CreateObject("button");
    Engine::UILabel& caption = Label(widget, "caption", ZephConfig::uiLabelNormalColor);
    auto& sprite = widget.AddComponent<Engine::UISprite>();
    // The atlas needs no texture, because only the sprite's name is compared.
    sprite.SetAtlas(std::make_shared<Engine::UIAtlas>(
        "test.atlas", nullptr, std::vector<Engine::UISpriteData>{{.name = "off"}, {.name = "on"}}));
    auto& button = widget.AddComponent<UISpriteButton>();
    button.normalSpriteName = "off";
    button.focusSpriteName = "on";

    // The button swaps "off" for "on" and replaces the panel's look completely: the caption is not
    // recoloured and the scale stays at 1 instead of 1.03.
    panel->UIFocus(&widget, true, true);
    EXPECT_EQ(sprite.SpriteName(), "on");
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiLabelNormalColor) << "the panel's look is not applied";
    EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, 1);
}

TEST_F(FocusLooksTest, AGreyedButtonCannotBeClickedAndComesBackInTheThemeColour) {
    SceneObject& widget = engine->GetWorld().CreateObject("button");
    auto& box = widget.AddComponent<Engine::UIBoxCollider>();
    Engine::UILabel& caption = Label(widget, "caption", kRed);
    Engine::UISprite& icon = Sprite(widget, "icon", Color::White());
    auto& picture = Child(widget, "picture").AddComponent<Engine::UITexture>();
    // The picture is inactive from the start, so the disabled material only reaches it if the
    // search includes hidden children.
    picture.GetSceneObject().SetActive(false);

    // The second argument sets the enabled or greyed look, and the third decides whether the
    // collider follows it.
    UICommon::ActiveButton(widget, false, true);
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiDisableColor);
    EXPECT_EQ(icon.GetMaterial(), UIService::matIconDisable);
    EXPECT_EQ(picture.GetMaterial(), UIService::matBgDisable) << "hidden pictures too";

    UICommon::ActiveButton(widget, true, true);
    EXPECT_TRUE(box.Enabled());
    // The caption started out red, but greying does not store the old colour, so it comes back in
    // the theme's normal one.
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiLabelNormalColor);
    EXPECT_EQ(icon.GetMaterial(), nullptr);
    EXPECT_EQ(picture.GetMaterial(), nullptr);

    // With the last argument false the button is greyed while its collider stays enabled and can
    // still be hit.
    UICommon::ActiveButton(widget, false, false);
    EXPECT_TRUE(box.Enabled()) << "only the look";

    // Window labels use the desktop pair of colours, not the theme pair that ActiveButton applies.
    UICommon::DisableWindowLabel(widget, true);
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiDesktopDisableColor);
    UICommon::DisableWindowLabel(widget, false);
    EXPECT_EQ(caption.GetColor(), ZephConfig::uiDesktopNormalColor);
}

// The pick look shows for two frames before the action; the plain form only waits.
TEST_F(FocusLooksTest, AnAnimatedClickRunsItsActionTwoFramesLater) {
    for (bool withLook : {true, false}) {
        SCOPED_TRACE(withLook);
        SceneObject& widget = engine->GetWorld().CreateObject("button");
        Engine::UILabel& caption = Label(widget, "caption", ZephConfig::uiLabelNormalColor);
        int runs = 0;
        // The action captures locals of this loop pass by reference, so it has to run within the
        // steps below, before they go out of scope.
        const auto action = [&] {
            ++runs;
            EXPECT_EQ(caption.GetColor(), ZephConfig::uiLabelNormalColor) << "the look is off first";
        };
        withLook ? panel->AnimaButton(&widget, action) : panel->AnimaClick(&widget, action);
        // AnimaButton applies the focus colour immediately, before any frame has passed, while
        // AnimaClick leaves the caption as it was.
        EXPECT_EQ(caption.GetColor(),
                  withLook ? ZephConfig::uiLabelFocusColor : ZephConfig::uiLabelNormalColor);
        engine->Step();
        EXPECT_EQ(runs, 0);
        engine->Step();
        EXPECT_EQ(runs, 1);
        // Three further frames show that the action is not repeated.
        engine->Step(3);
        EXPECT_EQ(runs, 1);
    }
    // A null widget must drop the action altogether. The three frames after it go past the
    // two-frame delay, so an action that was still queued would be caught.
    panel->AnimaButton(nullptr, [] { ADD_FAILURE() << "no button, no action"; });
    engine->Step(3);
}

// The colour checks are static functions of the configuration, so this test runs without the
// fixture and its engine.
TEST(ThemeColourTest, OnlyThemeColoursAndWhiteMayChange) {
    // These two differ by a single step of blue, 81 against 80, and in alpha, 1 against 0.5. Both
    // must be refused.
    const Color off{7 / 255.0f, 36 / 255.0f, 81 / 255.0f, 1};
    const Color faded{7 / 255.0f, 36 / 255.0f, 80 / 255.0f, 0.5f};
    const struct {
        Color color;
        bool changeable;
    } cases[] = {
        {ZephConfig::uiLabelNormalColor, true},
        {ZephConfig::uiLabelFocusColor, true},
        {ZephConfig::uiPickOnColor, true},
        {Color::White(), true},
        {ZephConfig::uiDisableColor, false},
        {ZephConfig::uiDesktopDisableColor, false},
        {kRed, false},
        {off, false},
        {faded, false},
    };
    for (const auto& c : cases) {
        // The trace prints the colour's components, since the table rows have no names to tell
        // them apart when a check fails.
        SCOPED_TRACE(::testing::Message()
                     << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a);
        // Labels and icons have separate checks that must agree on every row of the table.
        EXPECT_EQ(ZephConfig::CheckLabelColorChangeable(c.color), c.changeable);
        EXPECT_EQ(ZephConfig::CheckIconColorChangeable(c.color), c.changeable);
    }
}

}  // namespace
}  // namespace UITest
