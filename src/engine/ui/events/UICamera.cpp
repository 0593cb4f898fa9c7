/*
 * Each frame converts the mouse and touch positions to root units, picks the object under each,
 * and turns changes into events for that object's listeners. Each mouse button and finger keeps
 * its own Pressed record, which starts on a press, collects drag state while held and is cleared
 * before its release is told. Hover belongs to the mouse alone; touches neither change it nor the
 * object under the pointer.
 */
#include "engine/ui/events/UICamera.h"

#include <vector>

#include "engine/reflect/Types.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"

namespace Engine {

const ClassInfo& UICamera::StaticClass() {
    static const auto info = ComponentClass<UICamera>("UICamera")
                                 .Field<&UICamera::useMouse_>("useMouse")
                                 .Field<&UICamera::useTouch_>("useTouch")
                                 .Field<&UICamera::eventMask_>("eventReceiverMask")
                                 .Field<&UICamera::mouseClickThreshold_>("mouseClickThreshold")
                                 .Field<&UICamera::touchClickThreshold_>("touchClickThreshold")
                                 .Build();
    return *info;
}

// Searched again while no root is held, so a camera placed under one later starts working. Pick
// reads only the cached reference and finds nothing until this has succeeded.
UIRoot* UICamera::Root() {
    if (!root_) root_ = GetSceneObject().GetComponentInParent<UIRoot>();
    return root_.Get();
}

SceneObject* UICamera::Pick(Vector2 position) const {
    const UIRoot* root = root_.Get();
    if (!root) return nullptr;
    const UIHitArea* best = nullptr;
    for (const UIHitArea& area : root->HitAreas()) {
        const SceneObject* o = area.object.Get();
        // The mask is shifted as unsigned so that bit 31 is an ordinary layer bit; layer 5, for
        // example, passes when bit 0x20 is set.
        if (!o || !o->ActiveInHierarchy() || !(static_cast<uint32_t>(eventMask_) >> area.layer & 1u)) continue;
        if ((!best || area.Above(*best)) && area.Contains(position)) best = &area;
    }
    return best ? best->object.Get() : nullptr;
}

void UICamera::OnFrame() {
    UIRoot* root = Root();
    if (!root) return;
    const Input& input = Runtime::Get().GetInput();
    if (useMouse_ && input.MousePresent()) Mouse(input, *root);
    if (useTouch_) Touches(input, *root);
}

void UICamera::Send(UIEvent event, SceneObject* target, int touchId, Vector2 at, Vector2 delta) {
    if (!target) return;
    currentTouchId_ = touchId;
    // Listeners may add, remove or destroy components, the target included.
    std::vector<Ref<Component>> listeners;
    // Gathers references first, since a listener changing the component list would upset a loop
    // over it. Each is checked again just before its call, so one destroyed or disabled by an
    // earlier listener is skipped.
    for (const auto& c : target->Components())
        if (dynamic_cast<UIEventListener*>(c.get())) listeners.emplace_back(c.get());
    const UIEventData data{event, *target, *this, touchId, at, delta};
    for (const Ref<Component>& ref : listeners)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<UIEventListener*>(c)->OnUIEvent(data);
}

void UICamera::Hover(SceneObject* hit, Vector2 at) {
    if (hovered_.Get() == hit) return;
    const Ref<SceneObject> previous = hovered_;
    // Set before the events go out, so listeners asking for the hovered object already get the new
    // one.
    hovered_ = hit;
    Send(UIEvent::HoverOut, previous.Get(), -1, at);
    Send(UIEvent::HoverOver, hit, -1, at);
}

void UICamera::Held(Pressed& p, SceneObject* hit, int touchId, Vector2 at, Vector2 delta, float threshold) {
    if (!p.object || (delta.x == 0 && delta.y == 0)) return;
    // Distance is measured from the press point and the flag stays set: with threshold 10, going
    // 12 units away and back still rules out a click. Drag events themselves start with the first
    // movement, below the threshold too.
    if (Vector2::Distance(at, p.start) > threshold) p.dragged = true;
    Send(UIEvent::Drag, p.object.Get(), touchId, at, delta);
    if (p.dragOver.Get() != hit) {
        const Ref<SceneObject> left = p.dragOver;
        p.dragOver = hit;
        Send(UIEvent::DragOut, left.Get(), touchId, at);
        Send(UIEvent::DragOver, hit, touchId, at);
    }
}

void UICamera::Released(Pressed& p, SceneObject* hit, int touchId, Vector2 at, bool mayClick) {
    const Ref<SceneObject> pressed = p.object;
    // Decided before Release is told, because its listeners may change or destroy the object. If
    // it is gone by then, the reference yields null and Send drops the click.
    const bool click = mayClick && !p.dragged && pressed && pressed.Get() == hit;
    p = Pressed{};
    Send(UIEvent::Release, pressed.Get(), touchId, at);
    if (click) Send(UIEvent::Click, pressed.Get(), touchId, at);
}

void UICamera::Mouse(const Input& input, UIRoot& root) {
    const Vector2 at = root.ScreenToUI(input.MousePosition());
    // The first frame has no earlier position, so its delta is zero instead of a jump.
    const Vector2 delta = mouseSeen_ ? at - lastMouse_ : Vector2::Zero();
    lastMouse_ = at;
    mouseSeen_ = true;
    SceneObject* hit = Pick(at);
    // Stored before any event of this frame, as UIButton reads it while handling a release.
    underPointer_ = hit;
    // Hover moves only with no button held; on a release it moves after the release is told.
    bool busy = false;
    // A button going down this frame does not count as busy by itself, so the object gets
    // HoverOver before its Press.
    for (int b = 0; b < 3; ++b)
        busy = busy || (input.GetMouseButton(b) && !input.GetMouseButtonDown(b)) || input.GetMouseButtonUp(b);
    if (!busy) Hover(hit, at);
    for (int b = 0; b < 3; ++b) {
        Pressed& p = buttons_[b];
        const int id = -1 - b;
        if (input.GetMouseButtonDown(b)) {
            // The drag-over object starts as the pressed one, so DragOver is sent only after the
            // pointer has left it.
            p = Pressed{hit, hit, at, false};
            Send(UIEvent::Press, hit, id, at);
        } else if (input.GetMouseButton(b)) {
            Held(p, hit, id, at, delta, mouseClickThreshold_);
        }
        // A separate check, so a press and release within one frame still gives Press, Release and
        // Click.
        if (input.GetMouseButtonUp(b) && p.object) Released(p, hit, id, at, true);
    }
    bool held = false;
    for (int b = 0; b < 3; ++b) held = held || input.GetMouseButton(b);
    // Picks afresh because release or click listeners may have hidden the object that was hit.
    if (busy && !held) Hover(Pick(at), at);
    const Vector2 wheel = input.MouseScrollDelta();
    if ((wheel.x != 0 || wheel.y != 0) && hovered_) Send(UIEvent::Scroll, hovered_.Get(), -1, at, wheel);
}

void UICamera::Touches(const Input& input, UIRoot& root) {
    // Touch deltas come in pixels and drags are told in root units: at 2 pixels per unit, 10
    // pixels become 5.
    const float scale = 1.0f / root.PixelsPerUnit();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        const Vector2 at = root.ScreenToUI(touch.position);
        SceneObject* hit = Pick(at);
        switch (touch.phase) {
            case TouchPhase::Began:
                fingers_[touch.fingerId] = Pressed{hit, hit, at, false};
                Send(UIEvent::Press, hit, touch.fingerId, at);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (auto it = fingers_.find(touch.fingerId); it != fingers_.end())
                    Held(it->second, hit, touch.fingerId, at, touch.deltaPosition * scale, touchClickThreshold_);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (auto it = fingers_.find(touch.fingerId); it != fingers_.end()) {
                    // Copied out and erased first, so the finger has no record left when its
                    // listeners run.
                    Pressed p = it->second;
                    fingers_.erase(it);
                    // A cancelled touch still sends Release, letting listeners reset, but never a
                    // click.
                    Released(p, hit, touch.fingerId, at, touch.phase == TouchPhase::Ended);
                }
                break;
        }
    }
}

}  // namespace Engine
