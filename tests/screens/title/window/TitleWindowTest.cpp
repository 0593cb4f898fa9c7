// The title menu of the sample's test build drawn in a window under the virtual display CI starts
// (xvfb-run): the three developer lists stand at the top left, each a labelled drop-down, and the day
// list opens its rows over the menu. The frames are saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/ui/UIPopupList.h"
#include "screens/title/UIMain.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class TitleWindowTest : public EngineTest::SampleWindowTest {
protected:
    size_t Near(EngineTest::Rgb colour, std::array<float, 4> units) const {
        return EngineTest::PixelsNear(
            *platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour, units);
    }
};

constexpr EngineTest::Rgb kListBg{51, 69, 107};
constexpr EngineTest::Rgb kWhite{255, 255, 255};

TEST_F(TitleWindowTest, TheDeveloperListsStandAtTheTopLeftAndOpen) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    auto* title = dynamic_cast<UIMain*>(UIService::Instance().OpenUI(UIName::UIMain));
    ASSERT_TRUE(title);
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "title-developer-lists.png");
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const float y = 440.0f - 70.0f * static_cast<float>(row);
        EXPECT_GT(Near(kListBg, {-915, -605, y - 20, y + 20}), 6000u) << "the list's box";
        EXPECT_GT(Near(kWhite, {-820, -700, y - 16, y + 16}), 100u) << "its caption";
    }
    auto* days = title->btnTestTask->GetComponent<Engine::UIPopupList>();
    days->Click();
    for (int i = 0; i < 3; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "title-day-list-open.png");
    ASSERT_TRUE(days->IsOpen());
    EXPECT_EQ(days->RowCount(), 12);
}

}  // namespace
