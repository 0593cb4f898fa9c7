/*
 * Checks how pointer input becomes enter, leave, down, up and click events on the collider under
 * the pointer, and how UI pickers answer for a screen point. Scripted mouse or touch input is
 * applied, one engine step turns it into events, and the button's listener writes them into the
 * journal. The parameterised cases each take away one thing that picking needs. UI pickers are
 * asked directly through the physics object, with no step between.
 */
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/UiPicker.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using EngineTest::Journal;

// An orthographic main camera looking along +z at the origin: 108 pixels a unit, the screen's centre
// (960, 540) over the origin.
struct PointerEventsTest : EngineTest::PhysicsFixture {
    Engine::BoxCollider& button = Box("button", Vector3::Zero(), Vector3::One(), true);
    Engine::ScriptedInput& input = engine.Platform().Script();
    static constexpr Vector2 kOverButton{960, 540};
    // About (-8, -4) in world units, well outside the button, which covers 906 to 1014 across and
    // 486 to 594 up on the screen.
    static constexpr Vector2 kAway{100, 100};

    void SetUp() override {
        Engine::SceneObject& eye = Place("eye", {0, 0, -10});
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.AddComponent<Engine::Camera>().SetOrthographic(true);
        Listen(button);
    }
    // Input takes effect in the step, so the act has to come before it and the journal is read
    // after.
    Journal After(auto&& act) {
        act();
        engine.Step();
        return Take();
    }
};

TEST_F(PointerEventsTest, AClickIsAPressAndReleaseOverTheSameCollider) {
    EXPECT_EQ(After([&] { input.MoveMouse(kOverButton); }), (Journal{"button: pointer enter"}));
    EXPECT_TRUE(After([] {}).empty()) << "staying over it is no new event";
    EXPECT_EQ(After([&] { input.PressMouseButton(0); }), (Journal{"button: pointer down"}));
    EXPECT_EQ(After([&] { input.ReleaseMouseButton(0); }),
              (Journal{"button: pointer up", "button: pointer click"}));
    EXPECT_EQ(After([&] { input.MoveMouse(kAway); }), (Journal{"button: pointer leave"}));
}

TEST_F(PointerEventsTest, AReleaseAwayFromThePressedColliderIsNoClick) {
    After([&] {
        input.MoveMouse(kOverButton);
        input.PressMouseButton(0);
    });
    EXPECT_EQ(After([&] { input.MoveMouse(kAway); }), (Journal{"button: pointer leave"}));
    // The up goes to the collider that was pressed though the pointer has left it, and no click
    // follows.
    EXPECT_EQ(After([&] { input.ReleaseMouseButton(0); }), (Journal{"button: pointer up"}));
}

TEST_F(PointerEventsTest, AFingerActsAsThePointerWithoutAMouse) {
    input.SetMousePresent(false);
    EXPECT_EQ(After([&] { input.BeginTouch(0, kOverButton); }),
              (Journal{"button: pointer enter", "button: pointer down"}));
    EXPECT_EQ(After([&] { input.EndTouch(0); }), (Journal{"button: pointer up", "button: pointer click"}));
    // With no finger down there is no pointer left, so the leave comes one step after the release.
    EXPECT_EQ(After([] {}), (Journal{"button: pointer leave"}));
}

struct Unpickable {
    const char* name;
    void (*act)(PointerEventsTest&);
};

struct UnpickableTest : PointerEventsTest, ::testing::WithParamInterface<Unpickable> {};

TEST_P(UnpickableTest, NothingHearsThePointer) {
    // Runs before the first step, so no step sees the button in its pickable state.
    GetParam().act(*this);
    EXPECT_TRUE(After([&] {
                    input.MoveMouse(kOverButton);
                    input.PressMouseButton(0);
                }).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnpickableTest,
    ::testing::Values(
        Unpickable{
            "IgnoreRaycastLayer",
            [](PointerEventsTest& t) { t.button.GetSceneObject().SetLayer(Engine::Layers::kIgnoreRaycast); }},
        Unpickable{"OutsideTheCullingMask",
                   [](PointerEventsTest&) {
                       // Clears just the default layer's bit; the button was given no other layer.
                       Engine::Camera::Main()->SetCullingMask(~(1 << Engine::Layers::kDefault));
                   }},
        Unpickable{"NoMainCamera",
                   [](PointerEventsTest&) { Engine::Camera::Main()->GetSceneObject().SetTag("Untagged"); }},
        Unpickable{"ColliderDisabled", [](PointerEventsTest& t) { t.button.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A UI toolkit's answer: its object at one screen point.
struct PanelAt final : Engine::UiPicker {
    PanelAt(Engine::SceneObject* panel, Vector2 at) : panel(panel), at(at) {}
    // The comparison is exact, so it answers for the very point it was made with and gives null
    // elsewhere.
    Engine::SceneObject* PickUi(Vector2 point) const override { return point == at ? panel : nullptr; }
    Engine::SceneObject* panel;
    Vector2 at;
};

TEST_F(PointerEventsTest, TheFirstUiPickerWithAnObjectAnswersWhileItIsOn) {
    Engine::SceneObject& menu = Place("menu", Vector3::Zero());
    Engine::SceneObject& hud = Place("hud", Vector3::Zero());
    const PanelAt elsewhere(&hud, kAway), menuPanel(&menu, kOverButton), hudPanel(&hud, kOverButton);
    physics.AddUiPicker(elsewhere);
    physics.AddUiPicker(menuPanel);
    physics.AddUiPicker(hudPanel);
    // The first picker has nothing at this point, so the second answers; the third has an object
    // here too but was added later.
    EXPECT_EQ(physics.PickUi(kOverButton), &menu);
    physics.RemoveUiPicker(menuPanel);
    EXPECT_EQ(physics.PickUi(kOverButton), &hud);
    physics.RemoveUiPicker(hudPanel);
    EXPECT_FALSE(physics.IsOverUi(kOverButton));
    // The pickers are locals and the physics object outlives them, so the last comes off as well.
    physics.RemoveUiPicker(elsewhere);
}

}  // namespace
