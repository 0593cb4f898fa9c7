// The update progress panel of the sample package, driven only by the update's notifications: the
// size's unit, the percent (rounded up) and done size, and what each state shows.

#include <string>

#include "core/loop/Game.h"
#include "data/bundles/UpdateRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "screens/save/UIUpdateResource.h"
#include "ui/PanelFixture.h"

namespace UITest {
namespace {

// The tests open the panel once, then send UPDATE_SRCBYTE, UPDATE_STATE and UPDATE_PROGRESS and
// read the labels and the bar back. Panel() has to be called before the first notification, so
// that the panel is there to receive it. The total size goes out before the progress, because the
// done size is a share of it in the same unit. The tests step no frame between a notification and
// its check, so the panel must change its texts at once.
class UIUpdateResourceTest : public PanelFixture {
protected:
    UIUpdateResource& Panel() {
        // The cast to a reference throws if the service opens a panel of another type, so the kept
        // pointer is never null after this line.
        if (!panel) panel = &dynamic_cast<UIUpdateResource&>(Open(UIName::UIUpdateResource));
        return *panel;
    }
    static std::string Text(const Engine::Ref<Engine::UILabel>& label) { return label->Text(); }
    static bool Shown(const Engine::Ref<Engine::UILabel>& label) {
        return label->GetSceneObject().ActiveSelf();
    }
    // The slider's parent is what gets hidden, so the bar disappears together with its
    // surroundings.
    bool BarShown() { return Panel().slider->GetTransform().Parent()->GetSceneObject().ActiveSelf(); }
    // The fill is the slider's horizontal scale, from 0 for empty to 1 for full.
    float Bar() { return Panel().slider->GetTransform().LocalScale().x; }

    UIUpdateResource* panel = nullptr;
};

struct SizeCase {
    float bytes;
    // Whole units of whatever the unit below says, not always megabytes; the fraction is dropped.
    int mb;
    const char* unit;
};

class UIUpdateResourceSizeTest : public UIUpdateResourceTest,
                                 public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UIUpdateResourceSizeTest, TheTotalSizeTakesTheLargestUnitItReaches) {
    const SizeCase& c = GetParam();
    Panel();
    Kestrel::Game::Notify("UPDATE_SRCBYTE", c.bytes);
    EXPECT_EQ(Panel().mb, c.mb);
    EXPECT_EQ(Panel().str, c.unit);
}

// Both sides of each step of 1024: 1048575 / 1024 is 1023.99, shown as 1023 K, and one byte more
// is 1 M. A float holds these values exactly, so none slips over its boundary.
INSTANTIATE_TEST_SUITE_P(Bytes, UIUpdateResourceSizeTest,
                         ::testing::Values(SizeCase{1023, 1023, "B"}, SizeCase{1024, 1, "K"},
                                           SizeCase{1048575, 1023, "K"}, SizeCase{1048576, 1, "M"},
                                           SizeCase{5.5f * 1048576, 5, "M"}));

struct ProgressCase {
    float p;
    const char* percent;
    const char* size;
    float bar;
};

class UIUpdateResourceProgressTest : public UIUpdateResourceTest,
                                     public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(UIUpdateResourceProgressTest, PercentRoundsUpAndTheDoneSizeKeepsOneDecimal) {
    const ProgressCase& c = GetParam();
    Panel();
    Kestrel::Game::Notify("UPDATE_SRCBYTE", 5.0f * 1048576);
    // Entering the download shows 0%, so the progress is sent after it.
    Kestrel::Game::Notify("UPDATE_STATE", EUpdateState::Download);
    Kestrel::Game::Notify("UPDATE_PROGRESS", c.p);
    EXPECT_EQ(Text(Panel().perLbl), c.percent);
    EXPECT_EQ(Text(Panel().mbLbl), c.size);
    EXPECT_FLOAT_EQ(Bar(), c.bar);
}

// 0.004 is 0.4%, rounded up to 1%, while 0.004 * 5 = 0.02 M still prints as 0.0M. The bar takes
// the fraction itself, not the rounded percent. At 1 the done size is written like the total,
// without a decimal, and 1.5 is held at 1.
INSTANTIATE_TEST_SUITE_P(Fractions, UIUpdateResourceProgressTest,
                         ::testing::Values(ProgressCase{0.004f, "1%", "0.0M/5M", 0.004f},
                                           ProgressCase{0.0f, "0%", "0.0M/5M", 0.0f},
                                           ProgressCase{0.5f, "50%", "2.5M/5M", 0.5f},
                                           ProgressCase{1.0f, "100%", "5M/5M", 1.0f},
                                           ProgressCase{1.5f, "100%", "5M/5M", 1.0f}));

TEST_F(UIUpdateResourceTest, EachStateNamesItselfInBoldAndOnlyTheDownloadShowsTheBar) {
    UIUpdateResource& p = Panel();
    EXPECT_EQ(Text(p.versonLbl), "App v0.1.0");
    EXPECT_EQ(Text(p.resVLbl).rfind("Res v", 0), 0u);
    // Kept to show at the end that no state change touches this label.
    const std::string speed = Text(p.psLbl);
    EXPECT_EQ(Text(p.stateLbl), "[b]检查更新[/b]");
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(Shown(p.perLbl));
    EXPECT_FALSE(Shown(p.mbLbl));

    // Puts text there so that the empty label after the download starts proves it was cleared.
    p.tipLbl->SetText("tip");
    Kestrel::Game::Notify("UPDATE_STATE", EUpdateState::Download);
    EXPECT_EQ(Text(p.stateLbl), "[b]下载更新[/b]");
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(Shown(p.perLbl));
    EXPECT_TRUE(Shown(p.mbLbl));
    EXPECT_EQ(Text(p.perLbl), "0%");
    EXPECT_EQ(Text(p.tipLbl), "");

    Kestrel::Game::Notify("UPDATE_STATE", EUpdateState::Load);
    EXPECT_EQ(Text(p.stateLbl), "[b]加载更新[/b]");
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(Shown(p.perLbl));
    Kestrel::Game::Notify("UPDATE_STATE", EUpdateState::Complete);
    EXPECT_EQ(Text(p.stateLbl), "[b]完成[/b]");
    // A state the panel has no text for leaves the last one standing.
    Kestrel::Game::Notify("UPDATE_STATE", static_cast<EUpdateState>(9));
    EXPECT_EQ(Text(p.stateLbl), "[b]完成[/b]");
    EXPECT_EQ(Text(p.psLbl), speed);
}

}  // namespace
}  // namespace UITest
