// The sample's description box made through UICommon::CreateDescribe under the UI root: where its
// parts stand for a size, how SetInfo leaves the alignment and the bar, and when Scroll moves the bar.

#include <string>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/PanelFixture.h"
#include "ui/UICommon.h"
#include "ui/widgets/describe/UIDescribe.h"

namespace UITest {
namespace {

// Make builds the box and the helpers below read it back. The layout tests measure it as created,
// while the other tests first give it a text, because how far the bar can move depends on whether
// the text is higher than the clip.
class UIDescribeTest : public PanelFixture {
protected:
    // Unscaled, with a title 60 high, no icon, no mask and no close button.
    UIDescribe* Make(int width, int height, bool hasButton) {
        return UICommon::CreateDescribe(Service().UiRoot()->GetTransform(), 10, width, height, 30, 0,
                                        true, hasButton, false, EDescribeBgStyle::默认, nullptr, true, 60);
    }
    static float Y(const Engine::Component* part) { return part->GetTransform().LocalPosition().y; }
    // Goes through the wrapper to the engine label without checking either pointer, so a test
    // asserts the box before calling it.
    static Engine::UILabel& Body(UIDescribe& box) { return *box.describeLabel->label; }
    static std::string Lines(int count) {
        // Lines are numbered from 0 and each ends in a line break. Lines(30) is higher than the
        // 320 high clip of a 400 high box without buttons, so it has to scroll.
        std::string text;
        for (int i = 0; i < count; ++i) text += "第" + std::to_string(i) + "行\n";
        return text;
    }
};

// The expected numbers hang together. The inner width is the width less 110 (600 gives 490), and
// the clip height is the height less 80, less another 70 with buttons (400 gives 320 or 250). A
// 250 high clip centred at 5 runs from 130 down to -120, which are the heights of the two split
// lines.
struct LayoutCase {
    const char* name;
    int width, height;
    bool hasButton;
    int innerWidth, clipHeight, clipOffsetY;
    // splitBottomY and gridY are compared only when hasButton is set, so rows without buttons
    // leave them at 0.
    float titleY, splitTopY, splitBottomY, gridY;
};

class DescribeLayoutTest : public UIDescribeTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DescribeLayoutTest, PartsStandWhereTheSizeSays) {
    const LayoutCase& c = GetParam();
    UIDescribe* box = Make(c.width, c.height, c.hasButton);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->bgTexture->Width(), c.width);
    EXPECT_EQ(box->bgTexture->Height(), c.height);
    EXPECT_EQ(box->bottomHeight, c.hasButton ? 70 : 0);
    const Engine::UIPanel& clip = *box->scrollView->Panel();
    // In the clip region z is the width and w the height.
    EXPECT_FLOAT_EQ(clip.ClipRegion().z, static_cast<float>(c.innerWidth));
    EXPECT_FLOAT_EQ(clip.ClipRegion().w, static_cast<float>(c.clipHeight));
    // The view moves the text under the clip; the clip itself stands at its offset in the box.
    EXPECT_FLOAT_EQ(Y(box->scrollView.Get()) + clip.ClipOffset().y, static_cast<float>(c.clipOffsetY));
    EXPECT_FLOAT_EQ(box->scrollView->GetTransform().LocalPosition().x, 20);
    // The drag area has to be as large as the clip, or part of the visible text could not be
    // dragged.
    EXPECT_EQ(box->dragCollider->Size(), (Engine::Vector2{static_cast<float>(c.innerWidth), static_cast<float>(c.clipHeight)}));
    EXPECT_EQ(Body(*box).Width(), c.innerWidth);
    // Whole-number halves: 490 and 491 both give -245, so an odd width does not move the text by
    // half a unit.
    EXPECT_FLOAT_EQ(box->describeLabel->GetTransform().LocalPosition().x, static_cast<float>(-(c.innerWidth / 2)));
    EXPECT_FLOAT_EQ(Y(box->titleLabel.Get()), c.titleY);
    EXPECT_FLOAT_EQ(Y(box->splitTop.Get()), c.splitTopY);
    EXPECT_EQ(box->splitTop->Width(), c.innerWidth);
    EXPECT_EQ(box->splitBottom->GetSceneObject().ActiveSelf(), c.hasButton);
    EXPECT_EQ(box->buttonGrid->GetSceneObject().ActiveSelf(), c.hasButton);
    if (c.hasButton) {
        EXPECT_FLOAT_EQ(Y(box->splitBottom.Get()), c.splitBottomY);
        EXPECT_FLOAT_EQ(Y(box->buttonGrid.Get()), c.gridY);
        // Two cells fill the width of the box: 600 gives 300 each.
        EXPECT_FLOAT_EQ(box->buttonGrid->CellWidth(), static_cast<float>(c.width / 2));
    }
    EXPECT_FLOAT_EQ(Y(box->scrollBar.Get()), static_cast<float>(c.clipOffsetY));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DescribeLayoutTest,
    ::testing::Values(LayoutCase{"NoButtons", 600, 400, false, 490, 320, -30, 160, 130, 0, 0},
                      LayoutCase{"Buttons", 600, 400, true, 490, 250, 5, 160, 130, -120, -155},
                      // 401 / 2 and -401 / 2 both truncate toward zero.
                      LayoutCase{"OddHeight", 600, 401, true, 490, 251, 5, 160, 130, -120, -155},
                      LayoutCase{"OddWidth", 601, 400, false, 491, 320, -30, 160, 130, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Centring sticks; the bar goes to the middle only for a centred text.
TEST_F(UIDescribeTest, SetInfoCentresOnceAndPutsTheBarWhereTheTextStarts) {
    UIDescribe* box = Make(600, 400, false);
    ASSERT_TRUE(box);
    box->SetInfo("标题", "短", true);
    EXPECT_EQ(Body(*box).Alignment(), Engine::UILabelAlignment::Center);
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), 0.5f);
    EXPECT_EQ(box->titleLabel->label->Text(), "[b]标题[/b]");
    const Engine::Transform* titleBg = box->titleLabel->GetTransform().Find("bg");
    ASSERT_TRUE(titleBg);
    // The strip behind the title follows the width of its text, 30 wider, so it has to be sized
    // after the text is set.
    EXPECT_EQ(titleBg->GetSceneObject().GetComponent<Engine::UITexture>()->Width(),
              box->titleLabel->label->Width() + 30);

    // Passing false leaves an already centred label centred, but the bar still goes to the start.
    // A box reused for a left-aligned text keeps the old alignment.
    box->SetInfo("标题", Lines(30), false);
    EXPECT_EQ(Body(*box).Alignment(), Engine::UILabelAlignment::Center) << "never set back";
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), 0);
    engine->Step();
    // The text's first line at the top of the clip, in the frame it was set in and after.
    Engine::Rect content, clip;
    ASSERT_TRUE(box->scrollView->Bounds(content, clip));
    EXPECT_NEAR(content.YMax(), clip.YMax(), 0.5f);
    // Without this the check above would prove little, since only a text higher than the clip can
    // start at the wrong line.
    EXPECT_GT(content.height, clip.height);
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), 0);
}

// A positive step lowers the bar's value: from 1, a step of 0.25 gives 0.75. A step of -2 would
// give 3 and is held at 1.
struct ScrollCase {
    const char* name;
    float step;
    bool colliderEnabled;
    float expected;
};

class DescribeScrollTest : public UIDescribeTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(DescribeScrollTest, ScrollMovesTheBarOnlyWhileItTakesInput) {
    UIDescribe* box = Make(600, 400, false);
    ASSERT_TRUE(box);
    box->SetInfo("标题", Lines(30), false);
    // Starting at the bottom leaves room for the upward step and puts the downward one past the
    // end.
    box->ScrollToBottom();
    ASSERT_FLOAT_EQ(box->scrollBar->Value(), 1);
    box->scrollBar->GetSceneObject().GetComponent<Engine::UIBoxCollider>()->SetEnabled(GetParam().colliderEnabled);
    box->Scroll(GetParam().step);
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, DescribeScrollTest,
                         ::testing::Values(ScrollCase{"Up", 0.25f, true, 0.75f}, ScrollCase{"Past", -2, true, 1},
                                           ScrollCase{"Zero", 0, true, 1},
                                           ScrollCase{"ColliderOff", 0.25f, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that fits cannot move: the bottom is the top.
TEST_F(UIDescribeTest, ShortTextHasNoBottomToScrollTo) {
    UIDescribe* box = Make(600, 400, false);
    ASSERT_TRUE(box);
    box->SetInfo("标题", "短", false);
    box->ScrollToBottom();
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), 0);
    box->RepositionTopToBottom();
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), 0);
    // The same call that left the short text at 0 now reaches 1, because the added lines make the
    // text higher than the clip.
    box->AddInfo(Lines(30));
    box->RepositionTopToBottom();
    EXPECT_FLOAT_EQ(box->scrollBar->Value(), 1);
}

}  // namespace
}  // namespace UITest
