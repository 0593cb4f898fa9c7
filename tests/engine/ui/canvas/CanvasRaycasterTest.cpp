// Pointer input on canvases: which pictures a point meets, and the press, moves and release a pointer's
// listener hears, with the on-screen button and joystick as listeners.

#include "engine/ui/canvas/CanvasRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasFixture.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/TouchButton.h"
#include "engine/ui/canvas/TouchJoystick.h"
#include "engine/ui/events/UICamera.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The headless screen is 1920 x 1080 pixels: canvas units plus the screen's centre.
Vector2 Pixel(float x, float y) {
    // Takes an offset from the screen's centre, so tests can use the same numbers as canvas
    // positions: (-500, -200) becomes pixel (460, 340).
    return {960 + x, 540 + y};
}

class CanvasRaycasterTest : public UITest::CanvasFixture {
protected:
    // The position is relative to the parent, which is the canvas unless another is given, and the
    // picture extends half its size to each side of it.
    Engine::RawImage& Image(const std::string& name, Vector2 at, Vector2 size,
                            Engine::SceneObject* parent = nullptr) {
        auto& image = Add<Engine::RawImage>(name, parent ? parent : &canvasObject);
        image.GetTransform().SetLocalPosition(Vector3(at, 0));
        image.SetSize(size);
        return image;
    }
    // Keeps the order of the raycast, which the tests rely on to tell what lies on top.
    std::vector<std::string> Names(Vector2 pixel) const {
        std::vector<std::string> names;
        for (const Engine::SceneObject* o : raycaster.Raycast(pixel)) names.push_back(o->Name());
        return names;
    }
    Engine::ScriptedInput& Script() { return engine.Platform().Script(); }
    const Engine::VirtualControls& OnScreen() { return runtime.GetInput().OnScreen(); }

    // The base fixture's members are built first, so the canvas object already exists when this
    // initializer adds the raycaster to it.
    Engine::CanvasRaycaster& raycaster = canvasObject.AddComponent<Engine::CanvasRaycaster>();
};

TEST_F(CanvasRaycasterTest, APointMeetsThePicturesShownThereTheLastDrawnFirst) {
    Engine::RawImage& back = Image("back", {0, 0}, {400, 400});
    Image("front", {100, 0}, {100, 100}, &back.GetSceneObject());
    // This picture and the next two cover the centre, so each would show up in the hits at (0, 0)
    // if its inactive object, disabled component or zero scale were ignored.
    Image("gone", {0, 0}, {50, 50}).GetSceneObject().SetActive(false);
    Image("off", {0, 0}, {50, 50}).SetEnabled(false);
    Image("shrunk", {0, 0}, {50, 50}).GetTransform().SetLocalScale(Vector3::Zero());
    struct Case {
        Vector2 pixel;
        std::vector<std::string> hits;
    };
    // The back picture spans -200 to 200 both ways and its child spans 50 to 150 across, so the
    // centre meets only the back one. The last two points lie one unit inside and one unit outside
    // the back picture's edge.
    const Case cases[] = {
        {Pixel(100, 0), {"front", "back"}},
        {Pixel(0, 0), {"back"}},
        {Pixel(-199, 199), {"back"}},
        {Pixel(201, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixel.x) + "," + std::to_string(c.pixel.y));
        EXPECT_EQ(Names(c.pixel), c.hits);
    }
    raycaster.SetEnabled(false);
    EXPECT_TRUE(Names(Pixel(0, 0)).empty()) << "a canvas without pointer input";
    raycaster.SetEnabled(true);
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    EXPECT_TRUE(Names(Pixel(0, 0)).empty()) << "a canvas in the world";
}

TEST_F(CanvasRaycasterTest, AButtonIsHeldFromItsPressToThatFingersReleaseWhereverItIs) {
    Engine::RawImage& face = Image("interact", {300, -200}, {120, 120});
    face.GetSceneObject().AddComponent<Engine::TouchButton>().SetButtonName("A");
    // The icon has no listener of its own and covers the middle of the button, so a press there
    // counts only if it is passed up to the parent.
    Image("icon", {0, 0}, {60, 60}, &face.GetSceneObject());
    engine.Step();

    Script().BeginTouch(1, Pixel(0, 0));
    engine.Step(2);
    EXPECT_FALSE(OnScreen().GetButton("A")) << "a press beside it";
    Script().EndTouch(1);
    engine.Step(2);

    Script().BeginTouch(2, Pixel(300, -200));  // on the icon over the button
    engine.Step();
    // The down state is an edge and not a lasting state, so it is read straight after this second
    // step; the up state below is read the same way.
    engine.Step();
    EXPECT_TRUE(OnScreen().GetButtonDown("A"));
    // The button spans 240 to 360 across, so the finger is now far outside it. The hold belongs to
    // the finger that pressed, not to what lies under it.
    Script().MoveTouch(2, Pixel(-500, 0));
    engine.Step(2);
    EXPECT_TRUE(OnScreen().GetButton("A")) << "still held off the button";
    Script().EndTouch(2);
    engine.Step();
    engine.Step();
    EXPECT_TRUE(OnScreen().GetButtonUp("A"));

    Script().BeginTouch(3, Pixel(300, -200));
    engine.Step(2);
    ASSERT_TRUE(OnScreen().GetButton("A"));
    // The finger is still down here, so the button can be let go only by the raycaster being
    // switched off.
    raycaster.SetEnabled(false);
    engine.Step();
    EXPECT_FALSE(OnScreen().GetButton("A")) << "input switched off lets go";
}

TEST_F(CanvasRaycasterTest, TheJoystickPushesTowardTheFingerAsFarAsItsRadiusAndCentresOnRelease) {
    Engine::RawImage& base = Image("joystick", {-500, -200}, {260, 260});
    Engine::SceneObject& knob = Image("knob", {0, 0}, {100, 100}, &base.GetSceneObject()).GetSceneObject();
    auto& stick = base.GetSceneObject().AddComponent<Engine::TouchJoystick>();
    // The knob is a child of the base, so its local position is its offset from the joystick's
    // centre.
    stick.SetKnob(&knob);
    std::vector<Vector2> moves;
    int ends = 0;
    stick.onMove = [&](float x, float y) { moves.push_back({x, y}); };
    stick.onMoveEnd = [&] { ++ends; };
    engine.Step();

    // The finger lands exactly on the centre, an offset of zero, which is why the press adds
    // nothing to the recorded moves.
    Script().BeginTouch(0, Pixel(-500, -200));
    engine.Step();
    // The finger is 40 units right of the centre, and 40 / 80 = 0.5. The next move puts it 400
    // units away, which is held at the radius and gives 1.
    Script().MoveTouch(0, Pixel(-460, -200));
    engine.Step();
    Script().MoveTouch(0, Pixel(-100, -200));
    engine.Step();
    // The finger rests during this step, and the list below has no third entry, so a finger held
    // still reports no further move.
    engine.Step();
    EXPECT_FLOAT_EQ(runtime.GetInput().OnScreen().GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(runtime.GetInput().OnScreen().GetAxis("Vertical"), 0);
    EXPECT_EQ(moves, (std::vector<Vector2>{{0.5f, 0}, {1, 0}}))
        << "40 of its 80 units, then all; the press on its centre is no move";
    // The knob stops at the radius and does not follow the finger out to 400.
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Vector3(80, 0, 0));

    Script().EndTouch(0);
    engine.Step();
    engine.Step();
    EXPECT_EQ(runtime.GetInput().OnScreen().GetAxis("Horizontal"), 0);
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(ends, 1);
}

TEST_F(CanvasRaycasterTest, TheCanvasTakesThePointersItsEventCameraTakes) {
    Image("interact", {0, 0}, {200, 200})
        .GetSceneObject()
        .AddComponent<Engine::TouchButton>()
        .SetButtonName("A");
    auto& camera = Add<Engine::UICamera>("UICamera");
    canvas.SetEventCamera(&camera);
    // Presses at the centre with a finger or the mouse and returns whether the button was held
    // meanwhile. The pointer is released again before returning, so each call starts with nothing
    // pressed.
    const auto pressWith = [&](bool finger) {
        if (finger)
            Script().BeginTouch(0, Pixel(0, 0));
        else {
            Script().MoveMouse(Pixel(0, 0));
            Script().PressMouseButton(0);
        }
        engine.Step(2);
        const bool held = OnScreen().GetButton("A");
        if (finger)
            Script().EndTouch(0);
        else
            Script().ReleaseMouseButton(0);
        engine.Step(2);
        return held;
    };
    EXPECT_TRUE(pressWith(true));
    EXPECT_TRUE(pressWith(false));
    // The two kinds of pointer are switched off one after the other, so the mouse is shown to work
    // while touch alone is refused.
    camera.SetUseTouch(false);
    EXPECT_FALSE(pressWith(true));
    EXPECT_TRUE(pressWith(false));
    camera.SetUseMouse(false);
    EXPECT_FALSE(pressWith(false));
}

}  // namespace
