// The dialogue log drawn in a window under the virtual display CI starts (xvfb-run): opened over a save
// that has seen some lines, its box shows the speakers' names and their lines, and every pixel its text
// draws lies inside the box's frame. The frame is saved as a picture beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "core/loop/Game.h"
#include "data/saves/SaveData.h"
#include "data/saves/SceneProxy.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "screens/log/UIDialogLog.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

// Finds the log's text by comparing two frames, one with the text and one with its object switched
// off: a pixel that clearly changed belongs to the text. OnScreen turns the box's background
// widget into a rectangle in window pixels, and Holds then sorts each changed pixel as inside or
// outside, its edges counting as inside. Both sides count y upwards from the bottom row, which the
// comparison relies on.
struct Box {
    float left, bottom, right, top;
    bool Holds(int x, int y) const {
        return static_cast<float>(x) >= left && static_cast<float>(x) <= right && static_cast<float>(y) >= bottom &&
               static_cast<float>(y) <= top;
    }
};

class DialogLogWindowTest : public EngineTest::SampleWindowTest {
protected:
    static Box OnScreen(const Engine::UIWidget& widget) {
        auto* root = UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>();
        // Starts inside out, so the first corner replaces all four sides: a corner at (100, 50)
        // gives left and right 100, bottom and top 50.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Engine::Vector2& corner : widget.RootCorners()) {
            const Engine::Vector2 p = root->UIToScreen(corner);
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }
};

TEST_F(DialogLogWindowTest, TheLinesSeenStandInsideTheBox) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    auto proxy = Kestrel::Game::Get()->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    ASSERT_TRUE(proxy);
    proxy->saveData = std::make_shared<SaveData>(EDay::第一天);
    for (const auto& [speaker, row] : {std::pair{2, 100001u}, {1, 100002u}, {2, 100003u}, {41, 141002u}})
        proxy->saveData->AddDialogLog(speaker, row);
    auto* log = dynamic_cast<UIDialogLog*>(UIService::Instance().OpenUI(UIName::UIDialogLog));
    ASSERT_TRUE(log && log->logDescribe);
    // Lets the fade-in finish, since a panel still fading would change between the two frames and
    // be taken for text.
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    const auto path = std::filesystem::path(::testing::TempDir()) / "dialog-log.png";
    EXPECT_TRUE(platform->SaveLastFrame(path).ok());
    std::cout << "saved " << path.string() << "\n";

    const Box frame = OnScreen(*log->logDescribe->bgTexture);
    // A box that was never laid out ends the test here, before pixels are measured against it.
    ASSERT_GT(frame.right - frame.left, 600);
    // A copy, because the next frame drawn takes the place of the last one.
    const std::vector<uint8_t> shown = platform->LastFrame();
    Engine::SceneObject& text = log->logDescribe->describeLabel->GetSceneObject();
    text.SetActive(false);
    runtime->RunFrame();
    const std::vector<uint8_t> hidden = platform->LastFrame();
    text.SetActive(true);
    const int width = platform->LastFrameSize().width;
    int inside = 0, outside = 0;
    for (size_t i = 0; i + 3 < shown.size(); i += 4) {
        // The differences of red, green and blue are added up: 20 on each makes 60 and is passed
        // over, 21 on each makes 63 and counts.
        if (std::abs(shown[i] - hidden[i]) + std::abs(shown[i + 1] - hidden[i + 1]) +
                std::abs(shown[i + 2] - hidden[i + 2]) <=
            60)
            continue;
        // Four bytes make a pixel, and rows follow one another: at a width of 1920, byte 7684 is
        // pixel 1921, so x is 1 and y is 1.
        const int x = static_cast<int>(i / 4) % width, y = static_cast<int>(i / 4) / width;
        (frame.Holds(x, y) ? inside : outside) += 1;
    }
    EXPECT_GT(inside, 2000) << "the names and the lines are drawn";
    EXPECT_EQ(outside, 0) << "all inside the box";
    proxy->saveData = nullptr;
}

}  // namespace
