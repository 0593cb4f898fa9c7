/*
 * Opens a popup list by direct calls and by a scripted mouse, and checks its rows, highlight,
 * value and closing. RecordingPopup writes each hook into a journal before handing on to the
 * toolkit, while a change callback collects the chosen values. Heard hands over the journal and
 * empties it, so each comparison covers what happened since the last one. A closed list reports
 * itself closed at once, but its object is looked for again only after a further step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/events/UICamera.h"

namespace {

using Engine::SceneObject;
using Engine::UILabel;
using Engine::Vector2;

// Notes each hook as the toolkit calls it, then does what the toolkit does.
struct RecordingPopup : Engine::UIPopupList {
    // The journal is held by reference and belongs to the test, so it has to outlive every hook
    // call.
    explicit RecordingPopup(std::vector<std::string>& journal) : journal(journal) {}
    void Show() override {
        journal.push_back("Show");
        UIPopupList::Show();
    }
    void CloseSelf() override {
        journal.push_back("CloseSelf");
        UIPopupList::CloseSelf();
    }
    void Highlight(UILabel* row, bool instant) override {
        // The row's text is read before the base class sees the row, so a null row cannot be
        // passed through here.
        journal.push_back("Highlight " + row->Text() + (instant ? " at once" : ""));
        UIPopupList::Highlight(row, instant);
    }
    void OnItemHover(SceneObject& row, bool isOver) override {
        // The label is looked up on the row object itself, so the object that receives the pointer
        // must be the one carrying the label.
        journal.push_back(std::string(isOver ? "Over " : "Out ") + row.GetComponent<UILabel>()->Text());
        UIPopupList::OnItemHover(row, isOver);
    }
    void OnItemPress(SceneObject& row, bool isPressed) override {
        journal.push_back(std::string(isPressed ? "Press " : "Release ") + row.GetComponent<UILabel>()->Text());
        UIPopupList::OnItemPress(row, isPressed);
    }
    std::vector<std::string>& journal;
};

// A 200 x 40 popup centred at (0, 200) in a panel of depth 3, with three rows of 20-unit text and the
// default padding: rows 28 high, hanging from the popup's bottom edge at y 180.
class UIPopupListTest : public UITest::UIFixture {
protected:
    // The text's 20 units and 4 of padding above and below make 28. The popup's centre at 200 less
    // half its height of 40 makes 180.
    static constexpr float kRowHeight = 28, kTop = 180;

    UIPopupListTest() {
        panel.SetDepth(3);
        auto& widget = Add<Engine::UIWidget>("Popup", &panel.GetSceneObject());
        widget.SetDimensions(200, 40);
        widget.GetTransform().SetLocalPosition({0, 200, 0});
        // The pointer finds widgets through their colliders, and the pointer test opens the list
        // by pressing on this one.
        widget.GetSceneObject().AddComponent<Engine::UIBoxCollider>();
        popup = &widget.GetSceneObject().AddComponent<RecordingPopup>(journal);
        popup->items = {"一", "二", "三"};
        popup->SetFont(UITest::SystemFont(UITest::kCjkFont));
        popup->SetFontSize(20);
        // The callback reads the value when it runs, so the recorded text also proves that the
        // value was set before the callbacks were called.
        popup->onChange.push_back([this] { changes.push_back(popup->Value()); });
        kept = popup;
        engine.Step();
    }
    // A list left open closes as the world goes, telling a journal that is gone by then.
    ~UIPopupListTest() override {
        // The journal is still alive in this body, since members are destroyed after it. The check
        // goes through kept because the raw pointer dangles once a test has destroyed the popup.
        if (Engine::UIPopupList* open = kept.Get(); open && open->IsOpen()) open->CloseSelf();
    }
    // The centres of the three rows come out at y 166, 138 and 110.
    Vector2 RowCentre(int i) const { return {0, kTop - kRowHeight * (static_cast<float>(i) + 0.5f)}; }
    // Null when no list hangs under the root, which the tests use to see whether its object is
    // gone.
    Engine::Transform* ListObject() const { return rootObject.GetTransform().Find("Drop-down List"); }
    // Needs an open list, as the result of the lookup is used unchecked. The height is relative to
    // the list, so row i is at -28 * i.
    float HighlightTop() const { return ListObject()->Find("Highlight")->LocalPosition().y; }
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::vector<std::string> changes;
    Engine::UIPanel& panel = engine.GetWorld().CreateObject("Panel", &rootObject.GetTransform()).AddComponent<Engine::UIPanel>();
    Engine::UICamera& camera = engine.GetWorld().CreateObject("UICamera", &rootObject.GetTransform()).AddComponent<Engine::UICamera>();
    RecordingPopup* popup = nullptr;
    Engine::Ref<Engine::UIPopupList> kept;
};

TEST_F(UIPopupListTest, AnOpenListHangsItsRowsUnderThePopupAboveItsPanel) {
    popup->SetValue("二");
    // Setting the value may already have run the change callback, so its record is dropped before
    // the part under test.
    changes.clear();
    popup->Show();
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_EQ(popup->RowCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->Row(i)->Text(), popup->items[static_cast<size_t>(i)]);
    EXPECT_EQ(popup->ListPanel()->Depth(), 4) << "drawn just above the popup's own panel";
    EXPECT_EQ(popup->HighlightedIndex(), 1) << "the current value's row";
    // The rows are picked after a frame has laid them out.
    engine.Step();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(camera.Pick(RowCentre(i)), &popup->Row(i)->GetSceneObject()) << "row " << i;
        // 95 to the side is still within the list's half width of 100, but well outside a single
        // character of text.
        EXPECT_EQ(camera.Pick(RowCentre(i) + Vector2{95, 0}), &popup->Row(i)->GetSceneObject())
            << "row " << i << " is picked across the list's width, not only on its text";
    }
    // Corner 1 is the top left one: 4 in from the list's edge at -100 and 4 down from its top at
    // 180.
    EXPECT_EQ(popup->Row(0)->RootCorners()[1], Vector2(-96, 176)) << "the padding inside the row";

    popup->CloseSelf();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->ListPanel(), nullptr);
    EXPECT_EQ(popup->RowCount(), 0);
    EXPECT_EQ(popup->Value(), "二");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(camera.Pick(RowCentre(0)), nullptr) << "gone from picking in the frame it closed";
    engine.Step();
    EXPECT_EQ(ListObject(), nullptr);

    popup->Show();
    // The panel above the popup is switched off, not the popup itself, so the list has to notice
    // that it is hidden through a parent.
    panel.GetSceneObject().SetActive(false);
    EXPECT_FALSE(popup->IsOpen()) << "a list whose popup is hidden is taken down";
}

// Moving through the rows stops at both ends; submitting chooses the highlighted row and closes.
TEST_F(UIPopupListTest, MovingThroughRowsStopsAtTheEndsAndSubmitChooses) {
    struct Case {
        const char* value;  // before opening
        std::vector<int> moves;
        int chosen;
    };
    const std::vector<Case> cases = {
        {"", {1}, 0},          // from nothing down: the first row
        {"", {-1}, 2},         // from nothing up: the last row
        {"二", {1, 1}, 2},     // stops at the last row
        {"二", {-5}, 0},       // stops at the first row
        {"三", {-1, 1}, 2},    // back to where it was: no change
    };
    for (const Case& c : cases) {
        popup->SetValue(c.value);
        changes.clear();
        popup->Show();
        // Moves are relative and are held within 0 to 2. From the second row two steps down go 1,
        // 2, 2, and five steps up end at 0.
        for (int move : c.moves) popup->Navigate(move);
        EXPECT_EQ(popup->HighlightedIndex(), c.chosen) << c.value;
        popup->Submit();
        const std::string want = popup->items[static_cast<size_t>(c.chosen)];
        EXPECT_EQ(popup->Value(), want);
        // The expected list is empty when the choice equals the value before opening, as in the
        // last case, where the highlight goes 2, 1, 2.
        EXPECT_EQ(changes, std::string(c.value) == want ? std::vector<std::string>{} : std::vector<std::string>{want})
            << "the change callbacks run once, and only for a change";
        EXPECT_FALSE(popup->IsOpen());
        // A frame passes so that the closed list's object is gone before the next case opens
        // another.
        engine.Step();
    }
}

TEST_F(UIPopupListTest, ThePointerOpensHighlightsAndChoosesThroughTheHooks) {
    const auto moveTo = [&](Vector2 at) {
        // The script takes screen pixels, while the tests think in root units.
        engine.Platform().Script().MoveMouse(root.UIToScreen(at));
        engine.Step();
    };
    const auto button = [&](bool down) {
        // Press and release get a frame each, so the toolkit sees two separate states of the
        // button.
        down ? engine.Platform().Script().PressMouseButton(0) : engine.Platform().Script().ReleaseMouseButton(0);
        engine.Step();
    };
    moveTo({0, 200});
    button(true);
    button(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Show"}));
    ASSERT_TRUE(popup->IsOpen());
    moveTo(RowCentre(1));
    moveTo(RowCentre(2));
    // Leaving a row brings no highlight call of its own; the highlight moves when the next row is
    // entered.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Over 二", "Highlight 二", "Out 二", "Over 三", "Highlight 三"}));
    button(true);
    button(false);
    // A press puts the highlight in place without the slide that hovering starts, and the list
    // closes after the release.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Press 三", "Highlight 三 at once", "Release 三", "CloseSelf"}));
    EXPECT_EQ(popup->Value(), "三");
    EXPECT_EQ(changes, std::vector<std::string>{"三"});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(UIPopupListTest, APopupWithNoRowsOpensNothingAndSaysWhy) {
    popup->items.clear();
    // Click is the way in here, so the refusal is tested on the path that leads to Show.
    popup->Click();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->ListPanel(), nullptr);
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "Popup list 'Popup' has no items to open"));
    engine.Step();
    EXPECT_EQ(ListObject(), nullptr);
}

// A subclass that gives something back on closing must hear of a list taken down with its popup.
TEST_F(UIPopupListTest, AListTakenDownWithItsPopupClosesThroughCloseSelf) {
    // The destroying case must stay last, because the loop uses the popup again at the start of
    // every round.
    const struct {
        const char* name;
        std::function<void()> takeDown;
    } cases[] = {
        {"hidden", [&] { popup->GetSceneObject().SetActive(false); }},
        {"destroyed", [&] { engine.GetWorld().DestroyImmediate(*popup); }},  // the last case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the hiding done by the case before. In the first round the popup is active
        // already.
        popup->GetSceneObject().SetActive(true);
        popup->Show();
        ASSERT_TRUE(ListObject());
        // Throws away what opening wrote, so that the comparison below holds the closing alone.
        Heard();
        c.takeDown();
        // For the destroyed popup this also fixes the time of the call: it must come before the
        // destructor reaches the base class, from where a virtual call would no longer arrive at
        // the override.
        EXPECT_EQ(Heard(), std::vector<std::string>{"CloseSelf"});
        engine.Step();
        EXPECT_EQ(ListObject(), nullptr);
        EXPECT_TRUE(changes.empty());
    }
}

// A highlight moved by the keys slides to its row in unscaled time, so it moves while the game is paused.
TEST_F(UIPopupListTest, AHighlightThatIsNotInstantSlidesToItsRow) {
    popup->SetValue("一");
    popup->Show();
    EXPECT_EQ(HighlightTop(), 0);
    popup->Navigate(2);
    EXPECT_EQ(popup->HighlightedIndex(), 2);
    EXPECT_EQ(HighlightTop(), 0) << "not there yet";
    engine.GetRuntime().GetClock().SetTimeScale(0);
    // Half the slide's time covers half the way from 0 to -56, which is one row. The time scale of
    // 0 must not hold it up.
    engine.Step(1, Engine::UIPopupList::kHighlightSlide / 2);
    EXPECT_FLOAT_EQ(HighlightTop(), -kRowHeight);
    // Together with the first half this is one and a half slides, so the highlight must stop at
    // its row and not run past it.
    engine.Step(2, Engine::UIPopupList::kHighlightSlide / 2);
    EXPECT_FLOAT_EQ(HighlightTop(), -2 * kRowHeight);
    popup->Select(0, true);
    EXPECT_EQ(HighlightTop(), 0) << "an instant highlight is there at once";
}

}  // namespace
