// The sample's label popup opened over the title in a window under the virtual display CI starts
// (xvfb-run): the list is drawn under the popup on its own background with the paw on the row of the
// shown value, and closing it takes all of that away again.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/bundles/ResourceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"
#include "screens/title/UIMain.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"
#include "ui/widgets/popups/UILabelPopup.h"

namespace {

using namespace Zeph;

using EngineTest::Rgb;

class LabelPopupWindowTest : public EngineTest::SampleWindowTest {
protected:
    // Boots to the logo, which is closed, and opens the title.
    UIMain* OpenTitle() {
        if (!BootPastLogo()) return nullptr;
        auto* title = dynamic_cast<UIMain*>(UIService::Instance().OpenUI(UIName::UIMain));
        for (int i = 0; i < 30; ++i) runtime->RunFrame();  // past the panel's scale-in
        return title;
    }

    // Pixels of the kept frame near the colour, within the rectangle of root units [left, right] x
    // [bottom, top].
    size_t Near(Rgb colour, std::array<float, 4> units) const {
        return EngineTest::PixelsNear(*platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(),
                                      colour, units);
    }
};

TEST_F(LabelPopupWindowTest, TheOpenListShowsItsRowsOnItsBackgroundWithThePawOnTheShownValue) {
    ASSERT_TRUE(runtime);
    UIMain* title = OpenTitle();
    ASSERT_TRUE(title);
    Engine::SceneObject* made =
        ResourceMgr::GetSceneObject("Templates/UI/LabelPopup.template", &title->GetTransform());
    ASSERT_TRUE(made);
    made->GetTransform().SetLocalPosition({600, 300, 0});
    auto* popup = made->GetComponent<UILabelPopup>();
    ASSERT_TRUE(popup);
    popup->Init(title);
    runtime->RunFrame();

    // The sample's list background and the paw's focus blue.
    const Rgb background{237, 242, 255}, paw{2, 158, 244};
    // Where the list hangs: under the popup, as wide as it and two rows deep, with room to spare.
    const std::array<float, 4> list{480, 720, 140, 276};
    const size_t backgroundBefore = Near(background, list), pawBefore = Near(paw, list);

    popup->Click();
    ASSERT_TRUE(popup->IsOpen());
    runtime->RunFrame();
    runtime->RunFrame();
    EXPECT_GT(Near(background, list), backgroundBefore + 240 * 20) << "the list's background is drawn";
    // The paw sits at the right end of the first row, which reads like the popup's label: past the
    // row's text, where only the paw is drawn in that blue (the focused row's text shares it).
    const auto paws = [&](int row) {
        float right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const Engine::Vector2& p : popup->Row(row)->RootCorners())
            right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        return Near(paw, {right + 1, right + 9, bottom, top});
    };
    EXPECT_GT(paws(0), 10u) << "the paw marks the row of the shown value";
    EXPECT_EQ(paws(1), 0u);

    popup->Click();
    runtime->RunFrame();
    runtime->RunFrame();
    EXPECT_EQ(Near(background, list), backgroundBefore);
    EXPECT_EQ(Near(paw, list), pawBefore);
}

}  // namespace
