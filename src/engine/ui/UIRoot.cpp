#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

Vector2 UIRoot::ScreenPixels() const {
    Runtime* runtime = Runtime::TryGet();
    if (!runtime) return {kReferenceWidth, kReferenceHeight};
    const Resolution screen = runtime->GetPlatform().ScreenSize();
    if (screen.width <= 0 || screen.height <= 0) return {kReferenceWidth, kReferenceHeight};
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float UIRoot::PixelsPerUnit() const {
    const Vector2 pixels = ScreenPixels();
    return std::min(pixels.x / kReferenceWidth, pixels.y / kReferenceHeight);
}

Vector2 UIRoot::Size() const { return ScreenPixels() / PixelsPerUnit(); }

Rect UIRoot::ScreenRect() const {
    const Vector2 size = Size();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Vector2 UIRoot::ScreenToUI(Vector2 pixels) const { return (pixels - ScreenPixels() * 0.5f) / PixelsPerUnit(); }

Vector2 UIRoot::UIToScreen(Vector2 units) const { return units * PixelsPerUnit() + ScreenPixels() * 0.5f; }

namespace {

// A panel with no panel or root above it.
bool Topmost(const UIPanel& panel) {
    if (panel.GetSceneObject().GetComponent<UIRoot>()) return false;
    for (const Transform* t = panel.GetTransform().Parent(); t; t = t->Parent()) {
        const SceneObject& above = t->GetSceneObject();
        if (above.GetComponent<UIPanel>() || above.GetComponent<UIRoot>()) return false;
    }
    return true;
}

}  // namespace

void UIRoot::FindWorldPanels() {
    worldPanels_.clear();
    World& world = GetSceneObject().GetWorld();
    for (const UIRoot* root : world.FindObjectsOfType<UIRoot>()) {
        if (root == this) break;
        if (root->Enabled()) return;
    }
    for (UIPanel* panel : world.FindObjectsOfType<UIPanel>())
        if (panel->Enabled() && Topmost(*panel)) worldPanels_.push_back(panel);
}

void UIRoot::Refresh() {
    FindWorldPanels();
    pass_.Run(GetSceneObject(), ScreenRect(), fonts_, drawList_, hits_,
              {worldPanels_, GetSceneObject().GetWorld().GetPhysics().MainCamera()});
    drawList_.size = Size();
    drawList_.pixelsPerUnit = PixelsPerUnit();
}

}  // namespace Engine
