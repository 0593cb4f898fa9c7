/*
 * Turns one reading of the mouse or first touch per call into enter, leave, down, up and click
 * callbacks. Update picks the collider under the pointer once and compares it with the one kept
 * from the last call. It handles the press before the release, so both read in one call still give
 * down, up and click. Between calls it keeps only which collider is hovered and which is pressed.
 */
#include "engine/physics/PointerEvents.h"

#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectCalls.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {
struct Pointer {
    bool present = false;
    Vector2 position;
    bool pressed = false;
    bool released = false;
};

Pointer ReadPointer(const Input& input) {
    if (input.MousePresent())
        return {true, input.MousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0)};
    if (input.TouchCount() == 0) return {};
    const Touch& t = input.GetTouch(0);
    const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    return {true, t.position, t.phase == TouchPhase::Began, lifted};
}

Collider* Pick(const Physics& physics, Vector2 screenPoint) {
    const Camera* camera = physics.MainCamera();
    if (!camera) return nullptr;
    const auto hit = physics.Raycast(camera->ScreenPointToRay(screenPoint), camera->FarClipPlane(),
                                     camera->CullingMask() & Layers::kDefaultRaycastLayers);
    return hit ? hit->collider : nullptr;
}

// A callback may destroy the collider: each call checks it is still there.
template <class F>
void Tell(const Ref<Collider>& target, F&& call) {
    if (Collider* c = target.Get()) TellComponents(c->GetSceneObject(), call);
}
}  // namespace

void PointerEvents::Update(const Physics& physics, const Input& input) {
    const Pointer pointer = ReadPointer(input);
    const Ref<Collider> over = pointer.present ? Pick(physics, pointer.position) : nullptr;
    if (over != hovered_) {
        // Copied out because hovered_ takes the new target before the callbacks run; the old one
        // hears leave before the new one hears enter.
        const Ref<Collider> left = hovered_;
        hovered_ = over;
        Tell(left, [](Component& c) { c.OnPointerLeave(); });
        Tell(over, [](Component& c) { c.OnPointerEnter(); });
    }
    if (pointer.pressed && over) {
        pressed_ = over;
        Tell(over, [](Component& c) { c.OnPointerDown(); });
    }
    if (pointer.released && pressed_) {
        const Ref<Collider> released = pressed_;
        pressed_.Reset();
        Tell(released, [](Component& c) { c.OnPointerUp(); });
        // The pick from the start of the call decides the click, even if a callback has moved
        // things since.
        if (released == over) Tell(released, [](Component& c) { c.OnPointerClick(); });
    }
}

}  // namespace Engine
