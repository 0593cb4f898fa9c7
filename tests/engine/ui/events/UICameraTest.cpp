/*
 * Drives the event camera with scripted mouse and touch input and checks which box is picked and
 * which events its listeners hear, in order. The boxes' listeners share one journal, and Heard
 * empties it as it reads, so an expectation covers only what happened since the previous call.
 * Each scripted input is followed by an engine step before its events are read. Boxes also need
 * one step after they are made, which is why the tests call Ready before they pick or move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/events/UICamera.h"

namespace {

using Engine::SceneObject;
using Engine::UIEvent;
using Engine::Vector2;
using Engine::Vector3;

const char* NameOf(UIEvent e) {
    // Indexed by the event's numeric value, so the names must stay in the order of the UIEvent
    // enumerators; a new enumerator needs its name at the same place.
    static const char* const names[] = {"HoverOver", "HoverOut", "Press", "Release", "Click", "DragOver", "DragOut", "Drag", "Scroll"};
    return names[static_cast<int>(e)];
}

// Notes every event it hears as "object:event" (with the pointer id when it is not the left button).
struct Listener : Engine::Component, Engine::UIEventListener {
    explicit Listener(std::vector<std::string>& journal) : journal(journal) {}
    void OnUIEvent(const Engine::UIEventData& d) override {
        // Left out of the journal, so moving with a button held records only the boxes entered and
        // left.
        if (d.event == UIEvent::Drag || d.event == UIEvent::Scroll) return;
        std::string line = d.target.Name() + ":" + NameOf(d.event);
        if (d.touchId != -1) line += "@" + std::to_string(d.touchId);
        // While a listener runs, the camera has to report the same pointer as the event itself, so
        // a handler may ask either.
        EXPECT_EQ(d.camera.CurrentTouchId(), d.touchId);
        journal.push_back(line);
    }
    // A reference to the fixture's list, so events heard by different objects land in one sequence
    // and their order across objects can be checked.
    std::vector<std::string>& journal;
};

class UICameraTest : public UITest::UIFixture {
protected:
    // A 100 x 100 hit box centred at `at` (root units).
    SceneObject& Box(const std::string& name, Vector2 at, int depth = 0, SceneObject* parent = nullptr) {
        auto& w = Add<Engine::UIWidget>(name, parent);
        w.SetDepth(depth);
        w.GetTransform().SetLocalPosition(Vector3(at));
        w.GetSceneObject().AddComponent<Engine::UIBoxCollider>();
        w.GetSceneObject().AddComponent<Listener>(journal);
        return w.GetSceneObject();
    }
    Engine::UIPanel& Panel(const std::string& name, int depth) {
        auto& p = engine.GetWorld().CreateObject(name, &rootObject.GetTransform()).AddComponent<Engine::UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    void MoveTo(Vector2 at) {
        // Tests give positions in root units, while the scripted mouse works in screen
        // coordinates.
        engine.Platform().Script().MoveMouse(root.UIToScreen(at));
        engine.Step();
    }
    void Button(bool down, int button = 0) {
        if (down) engine.Platform().Script().PressMouseButton(button);
        else engine.Platform().Script().ReleaseMouseButton(button);
        engine.Step();
    }
    // The exchange returns the old entries and leaves an empty journal behind. Calling it without
    // using the result discards the events of a setup step.
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }
    // Lays out once so the boxes are known.
    void Ready() { engine.Step(); }

    std::vector<std::string> journal;
    // Its initialiser uses the engine and root object, which exist by then because the base
    // fixture is constructed before this class's members.
    Engine::UICamera& camera = engine.GetWorld().CreateObject("UICamera", &rootObject.GetTransform()).AddComponent<Engine::UICamera>();
};

TEST_F(UICameraTest, TheTopBoxIsPickedByPanelDepthThenWidgetDepthThenOrder) {
    Engine::UIPanel& low = Panel("Low", 1);
    Engine::UIPanel& high = Panel("High", 2);
    // The two boxes span -50 to 50 and -30 to 70, so x = 10 lies in both and x = -40 only in the
    // first. Widget depth 50 does not help against the higher panel.
    SceneObject& deepInLow = Box("deepInLow", {0, 0}, 50, &low.GetSceneObject());
    SceneObject& onHigh = Box("onHigh", {20, 0}, 0, &high.GetSceneObject());
    // Equal depths and an overlap at x = 305, so only the order of creation can decide between
    // these two.
    SceneObject& first = Box("first", {300, 0}, 4);
    SceneObject& second = Box("second", {310, 0}, 4);
    // Created before its neighbour but with the greater depth, which shows that depth is compared
    // before order.
    SceneObject& deeper = Box("deeper", {600, 0}, 9);
    Box("shallower", {610, 0}, 3);
    Ready();
    EXPECT_EQ(camera.Pick({10, 0}), &onHigh);
    EXPECT_EQ(camera.Pick({-40, 0}), &deepInLow);
    EXPECT_EQ(camera.Pick({305, 0}), &second) << "drawn later";
    EXPECT_EQ(camera.Pick({605, 0}), &deeper);
    EXPECT_EQ(camera.Pick({0, 300}), nullptr);
    (void)first;
}

TEST_F(UICameraTest, ClippedBoxesOtherLayersAndHiddenObjectsAreNotPicked) {
    Engine::UIPanel& clip = Panel("Clip", 1);
    clip.SetClipping(Engine::UIClipping::SoftClip);
    // The region is a centre and a size, so it spans -50 to 50. The box in it spans 0 to 100: x =
    // 25 is inside both, while x = 75 is inside the box but cut away.
    clip.SetClipRegion({0, 0, 100, 100});
    SceneObject& half = Box("half", {50, 0}, 0, &clip.GetSceneObject());
    SceneObject& layered = Box("layered", {0, 300});
    layered.SetLayer(5);
    SceneObject& hidden = Box("hidden", {0, -300});
    Ready();
    EXPECT_EQ(camera.Pick({25, 0}), &half);
    EXPECT_EQ(camera.Pick({75, 0}), nullptr) << "outside the clip";
    EXPECT_EQ(camera.Pick({0, 300}), &layered);
    // Clears only bit 5 and leaves the other layers on. The same pick succeeded just before, so
    // the mask alone makes the difference.
    camera.SetEventReceiverMask(~(1 << 5));
    EXPECT_EQ(camera.Pick({0, 300}), nullptr);
    // No engine step follows, so Pick has to look at the object's present state and not only at
    // boxes gathered during the last layout.
    hidden.SetActive(false);
    EXPECT_EQ(camera.Pick({0, -300}), nullptr) << "even before the next layout";
}

TEST_F(UICameraTest, HoverPressReleaseAndClick) {
    Box("A", {0, 0});
    Box("B", {300, 0});
    Ready();
    MoveTo({10, 10});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:HoverOver"}));
    EXPECT_EQ(camera.HoveredObject()->Name(), "A");
    Button(true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:Press"}));
    // A shift of 2 units with the button held does not count as a drag, so the release still gives
    // a click, after the Release event.
    MoveTo({12, 10});  // within the click threshold
    Button(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:Release", "A:Click"}));
    MoveTo({300, 0});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:HoverOut", "B:HoverOver"}));
    MoveTo({0, 500});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"B:HoverOut"}));
    EXPECT_FALSE(camera.IsPointerOverUI());
}

TEST_F(UICameraTest, DraggingAwayTellsWhatItCrossesAndClicksNothing) {
    Box("A", {0, 0});
    Box("B", {300, 0});
    Ready();
    MoveTo({0, 0});
    Button(true);
    // Drops the hover and press of the setup.
    Heard();
    // A stays the pressed object while the pointer is over B, so it hears DragOut and later the
    // Release. The hover change waits for the button to come up and then follows the Release.
    MoveTo({300, 0});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:DragOut", "B:DragOver"})) << "no hover while held";
    Button(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:Release", "A:HoverOut", "B:HoverOver"}));
    // Dragged out and back: still no click.
    Button(true);
    MoveTo({0, 0});
    MoveTo({300, 0});
    Heard();
    Button(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"B:Release"}));
}

TEST_F(UICameraTest, OtherButtonsAndFingersCarryTheirIds) {
    Box("A", {0, 0});
    Ready();
    MoveTo({0, 0});
    Heard();
    Button(true, 1);
    Button(false, 1);
    // The left button has id -1, which the journal leaves out, and button 1 has id -2.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:Press@-2", "A:Release@-2", "A:Click@-2"}));
    // The id of the last event remains readable after its listeners have returned.
    EXPECT_EQ(camera.CurrentTouchId(), -2);

    auto& script = engine.Platform().Script();
    // The mouse still rests on A, and the finger adds no hover events of its own to the press,
    // release and click.
    script.BeginTouch(3, root.UIToScreen({5, 5}));
    engine.Step();
    script.EndTouch(3);
    engine.Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:Press@3", "A:Release@3", "A:Click@3"}));
    // A finger that slides far before lifting clicks nothing.
    script.BeginTouch(4, root.UIToScreen({0, 0}));
    engine.Step();
    // A slide of 45 units stays inside the box, which reaches to 50, so no DragOut is heard. It is
    // the distance travelled that cancels the click here.
    script.MoveTouch(4, root.UIToScreen({45, 0}));
    engine.Step();
    script.EndTouch(4);
    engine.Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:Press@4", "A:Release@4"}));
}

TEST_F(UICameraTest, TheMouseSwitchTurnsThePointerOff) {
    Box("A", {0, 0});
    Ready();
    // Switched off before the first move, so neither hover nor press may come through.
    camera.SetUseMouse(false);
    MoveTo({0, 0});
    Button(true);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(UICameraTest, ListenersAfterOneThatDestroysTheObjectHearNothing) {
    struct Destroyer : Engine::Component, Engine::UIEventListener {
        void OnUIEvent(const Engine::UIEventData& d) override {
            // Destroys the object in the middle of delivering its own event, so the camera must
            // not go on to the remaining listeners or use the target afterwards.
            if (d.event == UIEvent::Press) Engine::Runtime::Get().GetWorld().DestroyImmediate(d.target);
        }
    };
    auto& w = Add<Engine::UIWidget>("A");
    w.GetSceneObject().AddComponent<Engine::UIBoxCollider>();
    // Added before the Listener, so it hears the press first. In the other order the journal would
    // hold the press.
    w.GetSceneObject().AddComponent<Destroyer>();
    w.GetSceneObject().AddComponent<Listener>(journal);
    Ready();
    MoveTo({0, 0});
    // Proves that the Listener is connected, which gives the later silence its meaning.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A:HoverOver"}));
    Button(true);
    // Releasing and moving after the destruction must not reach the lost object, and the camera
    // has to forget it as pressed and as hovered.
    Button(false);
    MoveTo({10, 0});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(camera.Pick({10, 0}), nullptr);
    EXPECT_EQ(camera.HoveredObject(), nullptr);
}

}  // namespace
