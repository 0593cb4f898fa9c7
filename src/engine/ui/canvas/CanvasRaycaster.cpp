/*
 * Turns the mouse and finger state of each frame into pointer events for objects on a screen
 * canvas. Press hit-tests the pictures, picks a listening object and records it in held_ under the
 * pointer's id; Move and Release look that entry up, so they reach the same object wherever the
 * pointer has gone. Listeners run in the middle of these methods and may change the scene or
 * held_, so the methods update held_ before they send.
 */
#include "engine/ui/canvas/CanvasRaycaster.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIAffine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/events/UICamera.h"

namespace Engine {

namespace {

constexpr int kMousePointer = -1;

// A cancelled touch counts as lifted, so its held entry is released too.
bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// The first object from `hit` up to the canvas's with a live pointer listener.
SceneObject* ListenerAbove(SceneObject* hit, const SceneObject& top) {
    // The canvas's own object is tested before the climb stops; listeners above it are not
    // considered.
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        SceneObject& object = t->GetSceneObject();
        for (const auto& c : object.Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<CanvasPointerListener*>(c.get())) return &object;
        if (&object == &top) break;
    }
    return nullptr;
}

}  // namespace

void SendCanvasPointer(SceneObject& target, const CanvasPointerData& data) {
    // Listeners may add, remove or destroy components, the target included.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : target.Components())
        if (dynamic_cast<CanvasPointerListener*>(c.get())) listeners.emplace_back(c.get());
    // The state is read again before each call: a listener that an earlier one destroyed or
    // switched off is passed over, and one added meanwhile does not hear this event.
    for (const Ref<Component>& ref : listeners)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            dynamic_cast<CanvasPointerListener*>(c)->OnCanvasPointer(data);
}

const ClassInfo& CanvasRaycaster::StaticClass() {
    static const auto info = ComponentClass<CanvasRaycaster>("CanvasRaycaster").Build();
    return *info;
}

Canvas* CanvasRaycaster::OwnCanvas() const {
    return GetSceneObject().GetComponent<Canvas>();
}

std::vector<SceneObject*> CanvasRaycaster::Raycast(Vector2 screenPoint) const {
    std::vector<SceneObject*> hits;
    const Canvas* canvas = OwnCanvas();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled() ||
        canvas->RenderMode() != CanvasRenderMode::ScreenSpace)
        return hits;
    const Vector2 at = canvas->ScreenToCanvas(screenPoint);
    canvas->ForEachElement([&](Component& component, const Matrix4x4& pose) {
        const auto* image = dynamic_cast<const RawImage*>(&component);
        if (!image) return;
        const Vector2 half = image->Size() * 0.5f;
        // The test uses the bounds of the picture's transformed corners, in canvas units like the
        // point.
        const Rect box = BoundsOf(UIAffine::Of(pose).Corners(-half, half));
        if (box.width > 0 && box.height > 0 && box.Contains(at)) hits.push_back(&component.GetSceneObject());
    });
    // Elements were visited in drawing order, so reversing puts the topmost picture first, where
    // Press looks.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<SceneObject*> CanvasRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<CanvasRaycaster*> all = Runtime::Get().GetWorld().FindObjectsOfType<CanvasRaycaster>();
    // Stable: canvases of one order keep the order the world finds them in.
    std::stable_sort(all.begin(), all.end(), [](const CanvasRaycaster* a, const CanvasRaycaster* b) {
        const Canvas* ca = a->OwnCanvas();
        const Canvas* cb = b->OwnCanvas();
        // A raycaster without a canvas sorts as order 0; its Raycast returns nothing, so its place
        // has no effect on the result.
        return (ca ? ca->SortingOrder() : 0) > (cb ? cb->SortingOrder() : 0);
    });
    std::vector<SceneObject*> hits;
    for (const CanvasRaycaster* raycaster : all) {
        const std::vector<SceneObject*> own = raycaster->Raycast(screenPoint);
        hits.insert(hits.end(), own.begin(), own.end());
    }
    return hits;
}

CanvasRaycaster::Held* CanvasRaycaster::Find(int pointerId) {
    const auto it =
        std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.pointerId == pointerId; });
    return it == held_.end() ? nullptr : &*it;
}

void CanvasRaycaster::Press(Canvas& canvas, int pointerId, Vector2 at) {
    // Keeps one entry per pointer id, which Find and Release count on.
    if (Find(pointerId)) return;
    const std::vector<SceneObject*> hits = Raycast(at);
    // Only the topmost picture is asked. If neither it nor an object above it in the tree listens,
    // the press is dropped and not offered to pictures beneath.
    SceneObject* target = hits.empty() ? nullptr : ListenerAbove(hits.front(), canvas.GetSceneObject());
    if (!target) return;
    // Stored before the event goes out, so a release that a listener sets off during Down finds
    // the entry.
    held_.push_back({pointerId, target, at});
    SendCanvasPointer(*target, {CanvasPointerEvent::Down, pointerId, at, {}, canvas});
}

void CanvasRaycaster::Move(Canvas& canvas, int pointerId, Vector2 at) {
    Held* held = Find(pointerId);
    // A pointer that stays still sends no Drag.
    if (!held || at == held->last) return;
    const Vector2 delta = at - held->last;
    // Must come before the send: a listener may change held_ and leave `held` dangling.
    held->last = at;
    if (SceneObject* target = held->target.Get())
        SendCanvasPointer(*target, {CanvasPointerEvent::Drag, pointerId, at, delta, canvas});
}

void CanvasRaycaster::Release(Canvas& canvas, int pointerId, Vector2 at) {
    Held* held = Find(pointerId);
    if (!held) return;
    // The target is copied and the entry erased before Up is sent, so a nested release of this
    // pointer finds nothing and Up goes out once. If the target is gone, the entry just
    // disappears.
    const Ref<SceneObject> target = held->target;
    const Vector2 delta = at - held->last;
    std::erase_if(held_, [&](const Held& h) { return h.pointerId == pointerId; });
    if (SceneObject* object = target.Get())
        SendCanvasPointer(*object, {CanvasPointerEvent::Up, pointerId, at, delta, canvas});
}

void CanvasRaycaster::OnFrame() {
    Canvas* canvas = OwnCanvas();
    if (!canvas) return;
    const Input& input = Runtime::Get().GetInput();
    const UICamera* camera = canvas->EventCamera();
    if ((!camera || camera->UseMouse()) && input.MousePresent()) {
        const Vector2 at = input.MousePosition();
        // Press, move and release are checked in this order, so a click that starts and ends
        // within one frame still sends Down before Up. Right after a press, Move sees an unchanged
        // position and sends nothing.
        if (input.GetMouseButtonDown(0)) Press(*canvas, kMousePointer, at);
        if (input.GetMouseButton(0)) Move(*canvas, kMousePointer, at);
        if (input.GetMouseButtonUp(0)) Release(*canvas, kMousePointer, at);
    }
    if (camera && !camera->UseTouch()) return;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (touch.phase == TouchPhase::Began) Press(*canvas, touch.fingerId, touch.position);
        // Runs before the release, so a finger's last movement arrives as a Drag and its Up
        // normally has a zero delta.
        Move(*canvas, touch.fingerId, touch.position);
        if (IsLifted(touch.phase)) Release(*canvas, touch.fingerId, touch.position);
    }
}

void CanvasRaycaster::OnDisabled() {
    Canvas* canvas = OwnCanvas();
    // Each pass takes one entry away, and reading back() afresh copes with listeners that change
    // the list. Releasing at the last known position gives a zero delta; without a canvas the
    // entries are dropped with no Up sent.
    while (!held_.empty()) {
        const Held last = held_.back();
        if (canvas)
            Release(*canvas, last.pointerId, last.last);
        else
            held_.pop_back();
    }
}

}  // namespace Engine
