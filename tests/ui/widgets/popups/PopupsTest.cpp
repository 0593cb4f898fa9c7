// The game's drop-down lists in a panel: an open list takes over the panel's focus grid, so the gamepad
// moves through its rows, and the grid comes back as it was however the list goes away; the row marks,
// the greyed list, and the sample's label popup.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/bundles/ResourceMgr.h"
#include "data/localisation/LocalizationService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISprite.h"
#include "ui/PanelFixture.h"
#include "ui/focus/UIInteractivePopupItem.h"
#include "ui/widgets/localization/ZephLabelMono.h"
#include "ui/widgets/popups/UILabelPopup.h"

namespace UITest {
namespace {

using Engine::SceneObject;
using Engine::UILabel;
using json = nlohmann::json;

// A colour as a template's field holds it, with the alpha fixed at 1.
json Color(float r, float g, float b) {
    return {{"r", r}, {"g", g}, {"b", b}, {"a", 1}};
}

// A panel with two focus cells in a column: a button on top, taking the focus, and under it a label
// popup showing "English" with the rows "简体中文" and "English", whose labels take the sample's UI font.
class PopupsTest : public PanelFixture {
protected:
    // If the boot failed, panel and list stay null and cells stays empty.
    PopupsTest() {
        if (!booted) return;
        // Stands 100 above the popup and is the default focus, so each fresh grid starts on it.
        const json button = {{"name", "button"},
                             {"position", {0, 100, 0}},
                             {"components",
                              {{{"class", "UIWidget"}, {"fields", {{"width", 200}, {"height", 60}}}},
                               {{"class", "Zeph.UIInteractive"}, {"fields", {{"defaultFocus", true}}}}}}};
        // The y of 1 puts the popup in the slot under the button, which is why one press down
        // reaches it. Its arrow starts inactive so that a test can see Init show it.
        const json popup = {
            {"name", "popup"},
            {"components",
             {{{"class", "UILabel"},
               {"fields",
                {{"text", "English"},
                 {"width", 200},
                 {"height", 40},
                 {"fontSize", 24},
                 {"color", Color(1, 1, 1)}}}},
              {{"class", "UIBoxCollider"}, {"fields", {{"size", {{"x", 200}, {"y", 40}}}}}},
              {{"class", "Zeph.UILabelPopup"},
               {"fields", {{"items", {"简体中文", "English"}}, {"value", "English"}, {"fontSize", 24}}}},
              {{"class", "Zeph.ZephLabelMono"}},
              {{"class", "Zeph.UIInteractive"}, {"fields", {{"y", 1}}}}}},
            {"children",
             {{{"name", "arrow"}, {"active", false}, {"components", {{{"class", "UIWidget"}}}}}}}};
        // The tree has to be cached under the name before Open asks for that name; this is how the
        // test's own panel comes up as UIGameOver.
        Cache(UIName::UIGameOver, PanelTree(0, 1, {{"useAlpha", false}}, {button, popup}));
        engine->Platform().Script().ConnectGamepad("pad");
        engine->Step();
        ZephConfig::ActiveHandler(true);
        // The trigger's debounce counts from the start of time, as it does in the game.
        engine->Step(30);
        panel = &Open(UIName::UIGameOver);
        engine->Step();
        list = panel->GetTransform().Find("popup")->GetSceneObject().GetComponent<UILabelPopup>();
        // Init comes before any Click: it finds the arrow and collider and gives the list the
        // panel whose grid it will take over.
        list->Init(panel);
        // The order is fixed: cells[0] is the button and cells[1] the popup. Tests compare the
        // panel's cells with this vector as a whole.
        for (const char* name : {"button", "popup"})
            cells.push_back(panel->GetTransform().Find(name)->GetSceneObject().GetComponent<UIInteractive>());
        panel->InteractiveUIInit(cells, true);
    }
    // The flags are static and outlive the fixture, so gamepad mode has to be switched off by
    // hand.
    ~PopupsTest() override {
        ZephConfig::handlerActive = false;
        ZephConfig::kbMouseActive = false;
    }

    // One D-pad press, read by the panel's navigation as a screen's frame would.
    void Press(Engine::GamepadButton button) {
        // Press and release each get a step and a reading of their own. Without the second
        // InputKey the navigation would not see the button up, and two presses of the same button
        // in a row could pass for one held down.
        engine->Platform().Script().PressButton(button);
        engine->Step();
        panel->InputKey();
        engine->Platform().Script().ReleaseButton(button);
        engine->Step();
        panel->InputKey();
    }
    // Gives "none" when nothing is focused, so a failed comparison prints a name and does not
    // follow a null pointer.
    std::string Focused() const {
        const UIInteractive* now = panel->NowUIInteractive();
        return now ? now->GetSceneObject().Name() : "none";
    }
    // Flattens the navigation map column by column, keeping empty slots as null, so two snapshots
    // are equal only if every cell sits in the same place.
    std::vector<UIInteractive*> Grid() const {
        std::vector<UIInteractive*> slots;
        for (const auto& column : panel->interactiveUIMap)
            for (const auto& slot : column) slots.push_back(slot.Get());
        return slots;
    }
    // The panel's flat list of cells, kept apart from the map that Grid reads; an open list
    // replaces both, and both have to come back.
    std::vector<UIInteractive*> Cells() const {
        std::vector<UIInteractive*> held;
        for (const auto& cell : panel->interactives) held.push_back(cell.Get());
        return held;
    }
    // Folds the angle into -180 to 180, so 350 reads as -10 and a hair under 360 reads as nearly
    // 0. Otherwise EXPECT_NEAR could fail on two equal rotations.
    float ArrowAngle() const {
        const float z = list->arrow->GetTransform().LocalEulerAngles().z;
        return std::remainder(z, 360.0f);
    }
    bool ColliderEnabled() const { return list->boxCollider2D->Enabled(); }

    UIBase* panel = nullptr;
    UILabelPopup* list = nullptr;
    std::vector<UIInteractive*> cells;
};

TEST_F(PopupsTest, AnOpenListTakesOverTheGridAndGivesItBackHoweverItGoes) {
    ASSERT_TRUE(list && list->arrow && list->boxCollider2D) << "Init found the popup's parts";
    EXPECT_TRUE(list->arrow->ActiveSelf()) << "Init shows the arrow";
    // Each case is one way for an open list to go away, with the value the popup should show
    // afterwards. The lambdas capture by reference and run only when the loop calls them.
    const struct {
        const char* name;
        std::function<void()> close;
        const char* value;  // null: the popup is gone
    } cases[] = {
        {"closed without a choice", [&] { list->Click(); }, "English"},
        {"a row chosen", [&] { list->Submit(); }, "简体中文"},
        {"the popup hidden while open", [&] { list->GetSceneObject().SetActive(false); }, "English"},
        {"the popup destroyed while open", [&] { engine->GetWorld().DestroyImmediate(*list); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->GetSceneObject().SetActive(true);
        // The case that chooses a row leaves 简体中文 as the value. Without this reset the next list
        // would open with its focus on row 0, not on row 1 as checked below.
        list->SetValue("English");
        panel->InteractiveUIInit(cells, true);
        // Taken before the list opens, to be compared slot by slot once it is gone.
        const std::vector<UIInteractive*> grid = Grid();
        ASSERT_EQ(Focused(), "button");

        Press(Engine::GamepadButton::DpadDown);
        ASSERT_EQ(Focused(), "popup");
        list->Click();  // what a screen's trigger does to the cell of a list
        ASSERT_TRUE(list->IsOpen());
        // The popup's own collider is off while its list is open and comes back on closing.
        EXPECT_FALSE(ColliderEnabled());
        EXPECT_NEAR(ArrowAngle(), UIZephPopup::kArrowOpen, 1e-3);

        // The rows are the grid now, and the focus starts on the row of the value.
        ASSERT_EQ(panel->interactives.size(), 2u);
        // Each row has a focus cell on the same object as its label, with y equal to the row's
        // index, so the D-pad walks the rows in the order of the items.
        for (int i = 0; i < 2; ++i) {
            const auto* row = dynamic_cast<const UIInteractivePopupItem*>(panel->interactives[i].Get());
            ASSERT_TRUE(row);
            EXPECT_EQ(row->parentPopup.Get(), list);
            EXPECT_EQ(row->y, i);
            EXPECT_EQ(&row->GetSceneObject(), &list->Row(i)->GetSceneObject());
        }
        // The value "English" is the second item, hence row 1.
        EXPECT_EQ(panel->NowUIInteractive(), panel->interactives[1].Get());
        EXPECT_EQ(list->Row(1)->GetColor(), ZephConfig::uiLabelFocusColor);

        Press(Engine::GamepadButton::DpadUp);
        EXPECT_EQ(panel->NowUIInteractive(), panel->interactives[0].Get());
        EXPECT_EQ(list->Row(0)->GetColor(), ZephConfig::uiLabelFocusColor);
        EXPECT_EQ(list->Row(1)->GetColor(), ZephConfig::uiLabelNormalColor);
        // The focus is already on row 0, and a further press up neither wraps round to the last
        // row nor leaves the list.
        Press(Engine::GamepadButton::DpadUp);
        EXPECT_EQ(panel->NowUIInteractive(), panel->interactives[0].Get()) << "the first row is the top";
        // Highlights row 0, which is what Submit then takes. The other ways out still expect
        // "English", so highlighting alone does not change the value.
        list->PickOn(0);

        c.close();
        EXPECT_EQ(Cells(), cells);
        EXPECT_EQ(Grid(), grid);
        EXPECT_EQ(Focused(), "popup") << "the focus stays on the list's own cell";
        // After the destroying case list points to an object that is gone, so nothing below may
        // touch it; the null value guards that.
        if (c.value) {
            EXPECT_FALSE(list->IsOpen());
            EXPECT_EQ(list->Value(), c.value);
            EXPECT_TRUE(ColliderEnabled());
            EXPECT_NEAR(ArrowAngle(), UIZephPopup::kArrowClosed, 1e-3);
            // The hiding case left the popup inactive; it has to be shown again before the loop
            // goes on.
            list->GetSceneObject().SetActive(true);
        }
        Press(Engine::GamepadButton::DpadUp);
        EXPECT_EQ(Focused(), "button") << "the panel's grid moves again";
    }  // the popup destroyed is the last case
}

TEST_F(PopupsTest, AListWithNoRowsOrGreyedOpensNothingAndKeepsTheGrid) {
    const struct {
        const char* name;
        std::function<void()> spoil;
        bool greyed;
    } cases[] = {
        {"no rows", [&] { list->items.clear(); }, false},
        {"greyed", [&] { list->Active(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the first case empties the list and the items are put back at the end of
        // the round.
        const std::vector<std::string> items = list->items;
        c.spoil();
        Press(Engine::GamepadButton::DpadDown);
        ASSERT_EQ(Focused(), "popup");
        // Cleared so that the message looked for below can only come from this Click.
        log.clear();
        list->Click();
        EXPECT_FALSE(list->IsOpen());
        // An empty list says why it does not open; a greyed one refuses silently.
        EXPECT_EQ(LoggedContaining("has no items to open"), !c.greyed);
        EXPECT_EQ(Cells(), cells);
        EXPECT_EQ(Focused(), "popup");
        // Zero is the untouched angle. The arrow is turned only when a list opens or closes, and
        // neither has happened here.
        EXPECT_NEAR(ArrowAngle(), 0, 1e-3) << "still as the template left it";
        EXPECT_EQ(ColliderEnabled(), !c.greyed);
        // White is the template's colour and holds for the first case only: Active(true) at the
        // end of that round sets the normal label colour, and the greyed case then expects the
        // disabled one.
        EXPECT_EQ(list->infoLabel->GetColor(),
                  c.greyed ? ZephConfig::uiDisableColor : Engine::Color::White());
        list->SetInfoFocus(true);
        // Checks both directions at once: the label must take the focus colour when the list is
        // usable and must not when it is greyed.
        EXPECT_EQ(list->infoLabel->GetColor() == ZephConfig::uiLabelFocusColor, !c.greyed)
            << "a greyed list's label keeps its grey";
        list->items = items;
        // Sets the normal colour and enables the collider in either case, also for the list that
        // was never greyed.
        list->Active(true);
        EXPECT_EQ(list->infoLabel->GetColor(), ZephConfig::uiLabelNormalColor);
        EXPECT_TRUE(ColliderEnabled());
        // Takes the focus back to the button, so the next round's press down lands on the popup
        // again.
        Press(Engine::GamepadButton::DpadUp);
    }
}

// The corners' extent in root units: left, right, bottom, top.
std::array<float, 4> Extent(const Engine::UIWidget& widget) {
    // Starts inside out, with the minima huge and the maxima hugely negative, so the first corner
    // replaces all four values.
    std::array<float, 4> e{1e9f, -1e9f, 1e9f, -1e9f};
    for (const Engine::Vector2& p : widget.RootCorners())
        e = {std::min(e[0], p.x), std::max(e[1], p.x), std::min(e[2], p.y), std::max(e[3], p.y)};
    return e;
}

TEST_F(PopupsTest, TheRowOfTheShownValueIsMarkedAndPickedRowsTakeTheFocusLook) {
    // A row may bring a font of its own, as a language's name in that language's font.
    const auto latin = LocalizationService::Instance().GetFont("UI_Latin.ttf");
    ASSERT_TRUE(latin && latin != list->GetFont());
    // Only one entry for two rows: row 0 takes this font, and row 1, which has none, falls back to
    // the list's own.
    list->itemData = {latin};
    list->Click();
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(list->Row(0)->GetFont(), latin);
    EXPECT_EQ(list->Row(1)->GetFont(), list->GetFont());

    engine->Step();
    EXPECT_FALSE(list->Row(0)->GetTransform().Find("选中"));
    Engine::Transform* marker = list->Row(1)->GetTransform().Find("选中");
    ASSERT_TRUE(marker) << "the row reading like the popup's label";
    auto* paw = marker->GetSceneObject().GetComponent<Engine::UISprite>();
    ASSERT_TRUE(paw);
    EXPECT_EQ(paw->SpriteName(), "猫爪");
    EXPECT_TRUE(paw->GetSprite()) << "the sample's system atlas has the paw";
    EXPECT_EQ(paw->Depth(), 2);
    EXPECT_EQ(paw->GetColor(), ZephConfig::uiIconFocusColor);
    // Both extents are in root units, so the mark and its row can be compared directly even though
    // one is the other's child.
    const auto row = Extent(*list->Row(1)), mark = Extent(*paw);
    EXPECT_FLOAT_EQ(mark[1] - mark[0], 25);
    EXPECT_FLOAT_EQ(mark[3] - mark[2], 25);
    // With a row whose right edge is at 100, the mark's centre is at 97; being 25 wide, it runs
    // from 84.5 to 109.5 and so reaches past the edge.
    EXPECT_FLOAT_EQ((mark[0] + mark[1]) / 2, row[1] - 3) << "centred just inside the row's right edge";
    EXPECT_FLOAT_EQ((mark[2] + mark[3]) / 2, (row[2] + row[3]) / 2);

    list->PickOn(0);
    EXPECT_EQ(list->HighlightedIndex(), 0);
    EXPECT_EQ(list->Row(0)->GetColor(), ZephConfig::uiLabelFocusColor);
    // Ends only the look: the colour goes back to normal, while the highlighted index stays 0, as
    // the check after the next call relies on.
    list->EndPickOn(0);
    EXPECT_EQ(list->Row(0)->GetColor(), ZephConfig::uiLabelNormalColor);
    // Valid rows here are 0 and 1; an index beyond them is ignored.
    list->PickOn(5);
    EXPECT_EQ(list->HighlightedIndex(), 0) << "a row it does not have changes nothing";

    // Changes the popup's label while the list is open. The mark is placed on opening, by
    // comparing the rows with this label, so it moves only with the next opening.
    list->SetInfo("简体中文");
    EXPECT_EQ(list->infoLabel->Text(), "简体中文");
    // Click toggles: the first closes the open list and the second opens it afresh.
    list->Click();
    list->Click();
    EXPECT_TRUE(list->Row(0)->GetTransform().Find("选中")) << "marked again on the next opening";
    EXPECT_FALSE(list->Row(1)->GetTransform().Find("选中"));
    // If this took the grid over a second time, the rows themselves would be remembered as the
    // panel's cells and given back on closing.
    list->Show();  // open already
    list->Click();
    EXPECT_EQ(Cells(), cells) << "showing an open list again takes nothing over";
}

// The sample's label popup: its rows open in the label's size and in the language's UI font, a language
// change reaches the list at once, and every sprite it names is in its atlas.
TEST_F(PopupsTest, TheSampleLabelPopupOpensInTheLabelsSizeAndLanguage) {
    // Loads the real template under the test panel, beside the fixture's own popup, so Init below
    // has a panel to work with.
    SceneObject* made =
        ResourceMgr::GetSceneObject("Templates/UI/LabelPopup.template", &panel->GetTransform());
    ASSERT_TRUE(made);
    auto* sample = made->GetComponent<UILabelPopup>();
    ASSERT_TRUE(sample);
    sample->Init(panel);
    engine->Step();
    LocalizationService& languages = LocalizationService::Instance();
    const UILabel& info = *made->GetComponent<UILabel>();
    EXPECT_EQ(sample->FontSize(), info.FontSize());
    const auto chinese = languages.GetFont(EFontType::UI);
    ASSERT_TRUE(chinese);
    EXPECT_EQ(sample->GetFont(), chinese);
    languages.ChangeLanguage(ELanguageName::英语);
    // No step runs between the change and these checks, so the list must have its new font within
    // the same call.
    EXPECT_NE(sample->GetFont(), chinese);
    EXPECT_EQ(sample->GetFont(), languages.GetFont(EFontType::UI));
    languages.ChangeLanguage(ELanguageName::简体中文);
    EXPECT_EQ(sample->GetFont(), chinese);

    sample->Click();
    ASSERT_TRUE(sample->IsOpen());
    engine->Step();
    ASSERT_EQ(sample->RowCount(), 2);
    // Each language's name is written in that language, so the rows' texts are not translated.
    EXPECT_EQ(sample->Row(0)->Text(), "简体中文");
    EXPECT_EQ(sample->Row(1)->Text(), "English");
    // The label shows the current language, Simplified Chinese again after the change back, so the
    // mark is on row 0.
    EXPECT_TRUE(sample->Row(0)->GetTransform().Find("选中"));
    for (Engine::UISprite* sprite : made->GetComponentsInChildren<Engine::UISprite>(true))
        EXPECT_TRUE(sprite->GetSprite()) << sprite->SpriteName();
    // The list's panel is searched on its own, so the sprites of the open list are covered
    // wherever that panel hangs.
    for (Engine::UISprite* sprite :
         sample->ListPanel()->GetSceneObject().GetComponentsInChildren<Engine::UISprite>(true))
        EXPECT_TRUE(sprite->GetSprite()) << sprite->SpriteName();
}

}  // namespace
}  // namespace UITest
