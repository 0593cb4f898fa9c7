#pragma once
// The scripted mouse of a headless run over a panel's widget, as a player points at what is drawn: the
// widget's place in the UI root's units turned into screen pixels; and over a canvas's element, whose
// place is in the canvas's units.

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/UIService.h"

namespace EngineTest {

// `below` moves the point down from the world point, for a widget whose picture hangs from it.
inline void PointAtWorld(Engine::HeadlessEngine& engine, const Engine::Vector3& world, float below = 0) {
    const Engine::UIRoot* root = Zeph::UIService::sInstance->UiRoot()->GetComponent<Engine::UIRoot>();
    const Engine::Vector3 at = root->GetTransform().InverseTransformPoint(world);
    engine.Platform().Script().MoveMouse(root->UIToScreen({at.x, at.y - below}));
    engine.Step();
}

inline void PointAt(Engine::HeadlessEngine& engine, const Engine::Transform& widget, float below = 0) {
    PointAtWorld(engine, widget.Position(), below);
}

// The middle of what the UI camera picks on the widget: its hit box, else its origin.
inline Engine::Vector3 HitCentre(const Engine::Transform& widget) {
    const Engine::SceneObject& object = widget.GetSceneObject();
    const auto* box = object.GetComponent<Engine::UIBoxCollider>();
    if (!box) return widget.Position();
    const Engine::Vector2 middle = box->LocalBox(object.GetComponent<Engine::UIWidget>()).Center();
    return widget.TransformPoint({middle.x, middle.y, 0});
}

// Pointed at, pressed for `frames` frames and let go.
inline void ClickOn(Engine::HeadlessEngine& engine, const Engine::Transform& widget, int frames = 1) {
    PointAt(engine, widget);
    engine.Platform().Script().PressMouseButton(0);
    engine.Step(frames);
    engine.Platform().Script().ReleaseMouseButton(0);
}

// The screen pixel of a screen canvas's element, or of a point `offset` canvas units away from it.
inline Engine::Vector2 CanvasPixel(const Engine::Transform& element, Engine::Vector2 offset = {}) {
    const auto* canvas = element.GetSceneObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas) return {};
    const Engine::Vector3 at = canvas->PoseOf(element).MultiplyPoint3x4({});
    // The canvas's units are the screen's pixels scaled about the screen's middle.
    const Engine::Vector2 origin = canvas->ScreenToCanvas({0, 0});
    const Engine::Vector2 unit = canvas->ScreenToCanvas({1, 1}) - origin;
    return {(at.x + offset.x - origin.x) / unit.x, (at.y + offset.y - origin.y) / unit.y};
}

}  // namespace EngineTest
