/*
 * Sets a scroll bar's size and value on a fresh track per case, and checks without stepping the
 * engine where the thumb's two ends come to lie.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIScrollBar.h"

namespace {

using Engine::UIFillDirection;
using Engine::UIScrollBar;
using Engine::UIWidget;

class UIScrollBarTest : public UITest::UIFixture {};

// The bar slides along a vertical track 200 tall centred on the root, from its top edge down.
TEST_F(UIScrollBarTest, ItsBarIsItsSizeLongAndSlidesWithTheValue) {
    struct Case {
        float size, value;
        float top, bottom;
    };
    // The thumb is size * 200 long and travels over the rest. At size 0.25 it is 50 long with 150
    // to travel, so value 1 puts its top at 100 - 150 = -50. At size 1 nothing is left to travel
    // and the value has no effect.
    const std::vector<Case> cases = {
        {0.25f, 0, 100, 50},
        {0.25f, 1, -50, -100},
        {0.5f, 0.5f, 50, -50},
        {1, 0.7f, 100, -100},
    };
    for (const Case& c : cases) {
        auto& track = Add<UIWidget>("Bar");
        track.SetDimensions(20, 200);
        auto& bar = Add<UIWidget>("Thumb", &track.GetSceneObject());
        bar.SetPivot(Engine::UIPivot::Top);
        auto& scroll = track.GetSceneObject().AddComponent<UIScrollBar>();
        scroll.SetFillDirection(UIFillDirection::TopToBottom);
        scroll.SetForegroundWidget(&bar);
        scroll.SetBarSize(c.size);
        scroll.SetValue(c.value);
        const float at = bar.GetTransform().LocalPosition().y;
        EXPECT_FLOAT_EQ(at + bar.LocalRect().YMax(), c.top) << c.size << " at " << c.value;
        EXPECT_FLOAT_EQ(at + bar.LocalRect().YMin(), c.bottom) << c.size << " at " << c.value;
        track.GetSceneObject().SetActive(false);
    }
}

}  // namespace
