// The debug GUI's hot control as the platform reports it: a debug window's button under the real
// pointer makes it hot, the same window with the pointer elsewhere does not.

#include <gtest/gtest.h>
#include <imgui.h>

#include <SDL.h>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// A window at a fixed place with one button filling most of it.
struct ButtonWindow final : Engine::Component {
    void OnDebugGui() override {
        ImGui::SetNextWindowPos({100, 100});
        ImGui::SetNextWindowSize({240, 160});
        ImGui::Begin("Tools", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::Button("Reload", {200, 120});
        ImGui::End();
    }
};

class DebugGuiTest : public ::testing::Test {
protected:
    DebugGuiTest() : sdl(Engine::Resolution{640, 360}) {}
    // The pointer is moved for real (the GUI reads the display's pointer), then the motion is delivered.
    void PointAt(int x, int y) {
        SDL_WarpMouseInWindow(sdl.platform->Window().Handle(), x, y);
        sdl.Step(3);
    }

    SdlTest::SdlRuntime sdl;
};

TEST_F(DebugGuiTest, AButtonUnderThePointerIsAHotControl) {
    ASSERT_TRUE(sdl.Ready());
    sdl.Step(2);
    EXPECT_FALSE(sdl.platform->DebugGuiHasHotControl()) << "nothing is drawn yet";
    sdl.runtime->GetWorld().CreateObject("Tools").AddComponent<ButtonWindow>();
    struct Case {
        int x, y;
        bool hot;
    };
    // Window pixels from the top-left corner, as the pointer counts them.
    for (const Case c : {Case{200, 180, true}, Case{500, 300, false}, Case{210, 170, true}, Case{20, 20, false}}) {
        PointAt(c.x, c.y);
        EXPECT_EQ(sdl.platform->DebugGuiHasHotControl(), c.hot) << c.x << "," << c.y;
    }
}

}  // namespace
