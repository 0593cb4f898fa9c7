#pragma once
// The UI's pointer: each frame it picks the top hit box under the mouse and under every finger (by panel
// depth, then widget depth, then drawing order, among the objects on its event layers) and tells the
// listeners on the objects concerned: hover over and out with no button held, press, drag, drag over
// and out while pressed, release, and click when released over the pressed object without dragging past
// the click threshold. It lives under a UI root and picks from that root's last layout.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class Input;
class SceneObject;
class UIRoot;

class UICamera final : public Component {
public:
    static constexpr int kNoTouch = -100;

    // Template fields: useMouse, useTouch, eventReceiverMask, mouseClickThreshold, touchClickThreshold.
    static const ClassInfo& StaticClass();

    bool UseMouse() const { return useMouse_; }
    void SetUseMouse(bool use) { useMouse_ = use; }
    bool UseTouch() const { return useTouch_; }
    void SetUseTouch(bool use) { useTouch_ = use; }
    int32_t EventReceiverMask() const { return eventMask_; }  // bit per layer
    void SetEventReceiverMask(int32_t mask) { eventMask_ = mask; }

    // The top hit box's object at a point in root units, or null.
    SceneObject* Pick(Vector2 position) const;
    // The object the mouse hovers, and the one under the pointer this frame (also while a button is held).
    SceneObject* HoveredObject() const { return hovered_.Get(); }
    SceneObject* ObjectUnderPointer() const { return underPointer_.Get(); }
    bool IsPointerOverUI() const { return static_cast<bool>(underPointer_); }
    // The pointer of the event being told, and of the last one after it: -1, -2, -3 for the left, right
    // and middle mouse buttons, finger ids from 0, kNoTouch before any.
    int CurrentTouchId() const { return currentTouchId_; }

    void OnFrame() override;

private:
    struct Pressed {
        Ref<SceneObject> object;
        Ref<SceneObject> dragOver;
        Vector2 start;
        bool dragged = false;
    };

    UIRoot* Root();
    void Mouse(const Input& input, UIRoot& root);
    void Touches(const Input& input, UIRoot& root);
    void Hover(SceneObject* hit, Vector2 at);
    void Held(Pressed& p, SceneObject* hit, int touchId, Vector2 at, Vector2 delta, float threshold);
    void Released(Pressed& p, SceneObject* hit, int touchId, Vector2 at, bool mayClick);
    void Send(UIEvent event, SceneObject* target, int touchId, Vector2 at, Vector2 delta = {});

    bool useMouse_ = true;
    bool useTouch_ = true;
    int32_t eventMask_ = -1;
    float mouseClickThreshold_ = 10;
    float touchClickThreshold_ = 40;

    Ref<UIRoot> root_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> underPointer_;
    std::array<Pressed, 3> buttons_;
    std::unordered_map<int, Pressed> fingers_;
    Vector2 lastMouse_;
    bool mouseSeen_ = false;
    int currentTouchId_ = kNoTouch;
};

}  // namespace Engine
