// The story's full-screen black picture in a window under the virtual display CI starts (xvfb-run): at
// 16:9, 4:3 and 21:9 window sizes it covers the whole window, edge to edge, over a white backdrop that
// shows wherever it does not. The frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "screens/story/UICustom.h"
#include "story/movies/operations/UIOperation.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class FullScreenPictureWindowTest : public EngineTest::SampleWindowTest {
protected:
    // A white panel far larger than any window, below every story panel.
    void AddBackdrop() {
        Engine::World& world = runtime->GetWorld();
        Engine::SceneObject& backdrop = world.CreateObject("backdrop", &UIService::Instance().UiRoot()->GetTransform());
        backdrop.AddComponent<Engine::UIPanel>().SetDepth(-100);
        Engine::SceneObject& sheet = world.CreateObject("sheet", &backdrop.GetTransform());
        auto white = std::make_shared<Engine::Texture2D>(2, 2);
        white->SetPixels(std::vector<Engine::Color>(4, Engine::Color{1, 1, 1, 1}));
        white->Apply();
        auto& widget = sheet.AddComponent<Engine::UITexture>();
        widget.SetTexture(std::shared_ptr<const Engine::Texture2D>(white));
        widget.SetDimensions(8000, 8000);
    }

    // The first pixel of the window's outermost rows and columns further than `tolerance` from the grey
    // level, as "x,y", or empty when there is none.
    std::string EdgeOffFrom(int level, int tolerance) const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        const auto off = [&](int x, int y) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(frame[at + c] - level) > tolerance) return true;
            return false;
        };
        for (int x = 0; x < size.width; ++x)
            for (int y : {0, size.height - 1})
                if (off(x, y)) return std::to_string(x) + "," + std::to_string(y);
        for (int y = 0; y < size.height; ++y)
            for (int x : {0, size.width - 1})
                if (off(x, y)) return std::to_string(x) + "," + std::to_string(y);
        return {};
    }
};

TEST_F(FullScreenPictureWindowTest, TheBlackScreenCoversTheWholeWindowAtEveryShape) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    AddBackdrop();
    for (const Engine::Resolution size :
         {Engine::Resolution{1280, 720}, Engine::Resolution{1024, 768}, Engine::Resolution{1680, 720}}) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        platform->SetWindowSize(size);
        for (int i = 0; i < 3; ++i) runtime->RunFrame();
        ASSERT_EQ(platform->LastFrameSize(), size);
        EXPECT_EQ(EdgeOffFrom(255, 8), "") << "the backdrop shows at " << shape;

        UIOperation op;
        op.eUIOperation = EUIOperation::图片;
        op.ImageName = std::string(UICustom::kBlackScreen);
        op.fullScreen = true;
        auto* picture = dynamic_cast<UICustom*>(UIService::Instance().OpenUI(UIName::UICustom, {&op}));
        ASSERT_TRUE(picture);
        for (int i = 0; i < 30; ++i) runtime->RunFrame();  // past the panel's scale-in
        EXPECT_EQ(EdgeOffFrom(0, 8), "") << "an uncovered edge pixel at " << shape;
        EXPECT_TRUE(platform->SaveLastFrame("full-screen-picture-" + shape + ".png").ok());
        UIService::Instance().CloseUI(*picture);
        for (int i = 0; i < 30; ++i) runtime->RunFrame();
    }
}

}  // namespace
