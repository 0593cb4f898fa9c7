#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/events/UICamera.h"

namespace {

using Engine::UIPanel;
using Engine::UIScrollView;
using Engine::Vector2;

// A list of rows 200 x 50 from y = 50 down, under a clip region 200 x 100 centred on the view.
class UIScrollViewTest : public UITest::UIFixture {
protected:
    void Rows(int count) {
        for (int i = 0; i < count; ++i) {
            auto& row = Add<Engine::UIWidget>("Row" + std::to_string(i), &view.GetSceneObject());
            row.SetDimensions(200, 50);
            row.GetTransform().SetLocalPosition({0, 25.0f - 50.0f * static_cast<float>(i), 0});
            row.GetSceneObject().AddComponent<Engine::UIBoxCollider>();
            row.GetSceneObject().AddComponent<Engine::UIDragScrollView>();
        }
        engine.Step();
    }
    float Scrolled() const { return view.GetTransform().LocalPosition().y; }
    float ClipTop() const { return panel.LastFrame().clip.YMax(); }

    UIScrollView& view = [this]() -> UIScrollView& {
        auto& o = engine.GetWorld().CreateObject("View", &rootObject.GetTransform());
        auto& p = o.AddComponent<UIPanel>();
        p.SetClipping(Engine::UIClipping::SoftClip);
        p.SetClipRegion({0, 0, 200, 100});
        p.SetClipSoftness({0, 0});
        return o.AddComponent<UIScrollView>();
    }();
    UIPanel& panel = *view.GetSceneObject().GetComponent<UIPanel>();
};

TEST_F(UIScrollViewTest, DraggingSlidesTheContentUnderAClipThatStaysPut) {
    Rows(5);
    view.Drag({30, 60});
    engine.Step();
    EXPECT_FLOAT_EQ(Scrolled(), 60);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().x, 0) << "a vertical view does not move across";
    EXPECT_FLOAT_EQ(ClipTop(), 50);
    EXPECT_FLOAT_EQ(panel.ClipOffset().y, -60);
    EXPECT_FLOAT_EQ(panel.LastFrame().content.YMax(), 110);
}

TEST_F(UIScrollViewTest, ReleasingPullsTheContentBackInside) {
    Rows(5);
    view.Press(true);
    view.Drag({0, 400});  // past the end: the last row would leave the clip
    view.Press(false);
    EXPECT_FLOAT_EQ(Scrolled(), 150) << "content 250 tall under a clip 100 tall";
    view.Drag({0, -400});
    EXPECT_TRUE(view.RestrictWithinBounds());
    EXPECT_FLOAT_EQ(Scrolled(), 0);
    EXPECT_FALSE(view.RestrictWithinBounds());
}

TEST_F(UIScrollViewTest, ShortContentSitsAtTheTop) {
    Rows(1);
    view.Drag({0, -30});
    view.Press(false);
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(UIScrollViewTest, DragAmountsPlaceTheContentAlongItsRange) {
    Rows(5);
    for (const auto& [amount, expected] : {std::pair{0.0f, 0.0f}, {0.5f, 75.0f}, {1.0f, 150.0f}, {3.0f, 150.0f}}) {
        view.SetDragAmount(0, amount);
        EXPECT_FLOAT_EQ(Scrolled(), expected) << amount;
        engine.Step();
    }
    view.ResetPosition();
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

// Content that grew and a clip that shrank since the last layout count at once: a text set and placed
// in the same frame lands where it is drawn.
TEST_F(UIScrollViewTest, ContentAndClipChangedThisFrameCountAtOnce) {
    Rows(1);
    auto* row = view.GetTransform().Find("Row0")->GetSceneObject().GetComponent<Engine::UIWidget>();
    row->SetHeight(250);  // its top now at 150, its bottom at -100
    panel.SetClipRegion({0, 0, 200, 50});
    view.ResetPosition();
    EXPECT_FLOAT_EQ(Scrolled(), -125) << "the content's top to the clip's top";
    view.SetDragAmount(0, 1);
    EXPECT_FLOAT_EQ(Scrolled(), 75) << "the content's bottom to the clip's bottom";
}

TEST_F(UIScrollViewTest, PointerDragsAndTheWheelOnTheRowsScrollTheView) {
    engine.GetWorld().CreateObject("UICamera", &rootObject.GetTransform()).AddComponent<Engine::UICamera>();
    Rows(5);
    auto& script = engine.Platform().Script();
    const Vector2 centre = root.UIToScreen({0, -10});
    script.MoveMouse(centre);
    engine.Step();
    script.PressMouseButton(0);
    engine.Step();
    script.MoveMouse(centre + Vector2(0, 80));
    engine.Step();
    EXPECT_FLOAT_EQ(Scrolled(), 80);
    script.ReleaseMouseButton(0);
    script.MoveMouse(centre);
    engine.Step();
    EXPECT_FLOAT_EQ(Scrolled(), 80) << "inside its range: nothing to pull back";
    script.Scroll({0, -1});  // towards the user: later rows, a quarter of the clip
    engine.Step();
    EXPECT_FLOAT_EQ(Scrolled(), 105);
}

}  // namespace

// A scroll bar bound to the view: its value places the content, and it follows the content's moves with
// the share of the content the clip shows as its size.
class UIScrollViewBarTest : public UIScrollViewTest {
protected:
    Engine::UIScrollBar& Bar() {
        auto& track = Add<Engine::UIWidget>("Bar");
        track.SetDimensions(20, 100);
        auto& thumb = Add<Engine::UIWidget>("Thumb", &track.GetSceneObject());
        auto& bar = track.GetSceneObject().AddComponent<Engine::UIScrollBar>();
        bar.SetFillDirection(Engine::UIFillDirection::TopToBottom);
        bar.SetForegroundWidget(&thumb);
        bar.SetValue(0);
        view.SetVerticalScrollBar(&bar);
        return bar;
    }
};

TEST_F(UIScrollViewBarTest, TheBarPlacesTheContentAndFollowsIt) {
    Rows(5);
    Engine::UIScrollBar& bar = Bar();
    engine.Step();
    EXPECT_FLOAT_EQ(bar.BarSize(), 0.4f) << "a clip 100 tall over content 250 tall";
    EXPECT_FLOAT_EQ(bar.Value(), 0);
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(Scrolled(), 150) << "the content's bottom at the clip's bottom";
    view.Drag({0, -75});
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    engine.Step();
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f) << "unchanged by the frame";
    view.SetVerticalScrollBar(nullptr);
    bar.SetValue(0);
    EXPECT_FLOAT_EQ(Scrolled(), 75) << "a bar taken off the view moves it no more";
}

TEST_F(UIScrollViewBarTest, OverContentThatFitsTheBarIsWholeAndKeepsItsValue) {
    Rows(1);
    Engine::UIScrollBar& bar = Bar();
    bar.SetValue(0.5f);
    engine.Step(2);
    EXPECT_FLOAT_EQ(bar.BarSize(), 1);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

// The moves that measure the content first give the bars that measure moved along rather than walking
// the content again; on a view whose own object is scaled (so its clip shifts as it moves) the bars must
// still read what a fresh measure reads.
TEST_F(UIScrollViewBarTest, BarsAfterAMeasuredMoveReadAsAFreshMeasure) {
    view.GetTransform().SetLocalScale({2, 2, 1});
    Rows(5);
    Engine::UIScrollBar& bar = Bar();
    engine.Step();
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"reset", [&] { view.ResetPosition(); }},
        {"drag amount", [&] { view.SetDragAmount(0, 0.7f); }},
        {"pulled back", [&] {
             view.MoveContent({0, 900});
             EXPECT_TRUE(view.RestrictWithinBounds());
         }},
    };
    for (const auto& [name, move] : moves) {
        view.SetDragAmount(0, 0.3f);
        move();
        const float value = bar.Value();
        const float size = bar.BarSize();
        view.UpdateScrollbars();
        EXPECT_NEAR(bar.Value(), value, 1e-5f) << name;
        EXPECT_FLOAT_EQ(bar.BarSize(), size) << name;
    }
}
