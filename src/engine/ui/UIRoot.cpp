#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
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

// Walks the active objects under `object`, stopping at UI roots (their panels are theirs) and at panels
// (a panel's own sub-panels are drawn with it). Returns false once a root other than `self` that is
// enabled was met first: then that root lists the world panels.
bool CollectWorldPanels(const SceneObject& object, const UIRoot& self, bool& selfMet, std::vector<UIPanel*>& out) {
    if (!object.ActiveInHierarchy()) return true;
    // This walk runs over every object of the world, most of which hold neither: one look at each
    // component's exact type, which for these final classes is all a cast would find.
    static_assert(std::is_final_v<UIRoot> && std::is_final_v<UIPanel>);
    const UIRoot* root = nullptr;
    UIPanel* panel = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        const std::type_info& type = typeid(*component);
        if (!root && type == typeid(UIRoot)) root = static_cast<const UIRoot*>(component.get());
        if (!panel && type == typeid(UIPanel)) panel = static_cast<UIPanel*>(component.get());
    }
    if (root) {
        if (root == &self) selfMet = true;
        return selfMet || !root->Enabled();
    }
    if (panel) {
        if (panel->Enabled()) out.push_back(panel);
        return true;
    }
    for (const Transform* child : object.GetTransform().Children())
        if (!CollectWorldPanels(child->GetSceneObject(), self, selfMet, out)) return false;
    return true;
}

}  // namespace

// A walk of the scene trees that skips every UI root's own tree, so the cost follows the world's objects
// outside the UI rather than every widget of every panel; it is made again only when the trees changed.
void UIRoot::FindWorldPanels() {
    World& world = GetSceneObject().GetWorld();
    if (worldPanelsVersion_ == world.StructureVersion()) return;
    worldPanelsVersion_ = world.StructureVersion();
    worldPanels_.clear();
    bool selfMet = false;
    for (Scene* scene : {&world.ActiveScene(), &world.KeepAliveScene()})
        for (const SceneObject* top : scene->RootObjects())
            if (!CollectWorldPanels(*top, *this, selfMet, worldPanels_)) {
                worldPanels_.clear();
                return;
            }
}

void UIRoot::Refresh() {
    FindWorldPanels();
    pass_.Run(GetSceneObject(), ScreenRect(), fonts_, drawList_, hits_,
              {worldPanels_, GetSceneObject().GetWorld().GetPhysics().MainCamera()});
    drawList_.size = Size();
    drawList_.pixelsPerUnit = PixelsPerUnit();
}

}  // namespace Engine
