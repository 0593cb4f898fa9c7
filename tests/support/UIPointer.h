#pragma once
// The scripted mouse of a headless run over a panel's widget, as a player points at what is drawn: the
// widget's place in the UI root's units turned into screen pixels.

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"
#include "ui/UIService.h"

namespace EngineTest {

// `below` moves the point down from the widget's origin, for a widget whose picture hangs from it.
inline void PointAt(Engine::HeadlessEngine& engine, const Engine::Transform& widget, float below = 0) {
    const Engine::UIRoot* root = Zeph::UIService::sInstance->UiRoot()->GetComponent<Engine::UIRoot>();
    const Engine::Vector3 at = root->GetTransform().InverseTransformPoint(widget.Position());
    engine.Platform().Script().MoveMouse(root->UIToScreen({at.x, at.y - below}));
    engine.Step();
}

// Pointed at, pressed for `frames` frames and let go.
inline void ClickOn(Engine::HeadlessEngine& engine, const Engine::Transform& widget, int frames = 1) {
    PointAt(engine, widget);
    engine.Platform().Script().PressMouseButton(0);
    engine.Step(frames);
    engine.Platform().Script().ReleaseMouseButton(0);
}

}  // namespace EngineTest
