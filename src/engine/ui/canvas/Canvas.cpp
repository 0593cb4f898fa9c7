/*
 * Rebuilds a canvas's draw list from the tree of objects below it. Refresh sets the scale, then
 * ForEachElement walks the tree from parent to child and hands over each enabled component with
 * its pose relative to the canvas, and text and images add their items in that order.
 * ScreenToCanvas uses the same scale rule as a screen canvas's Refresh, so pointer positions and
 * drawn items agree.
 */
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIAffine.h"
#include "engine/ui/UIDrawSink.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "engine/ui/canvas/CanvasText.h"
#include "engine/ui/canvas/RawImage.h"

namespace Engine {

namespace {

Vector2 ScreenPixels() {
    Runtime* runtime = Runtime::TryGet();
    const Resolution screen = runtime ? runtime->GetPlatform().ScreenSize() : Resolution{};
    // Without a runtime or a usable screen size the reference size stands in, which gives a scale
    // of 1 and keeps the divisions by the scale valid.
    if (screen.width <= 0 || screen.height <= 0) return {UIRoot::kReferenceWidth, UIRoot::kReferenceHeight};
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

const ClassInfo& Canvas::StaticClass() {
    static const auto info = ComponentClass<Canvas>("Canvas")
                                 .Field<&Canvas::renderMode_>("renderMode")
                                 .Field<&Canvas::planeDistance_>("planeDistance")
                                 .Field<&Canvas::sortingLayerName_>("sortingLayerName")
                                 .Field<&Canvas::sortingOrder_>("sortingOrder")
                                 .Build();
    return *info;
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixels) const {
    const Vector2 screen = ScreenPixels();
    // The smaller ratio lets the whole reference area fit. A screen twice as wide and three times
    // as high as the reference gives 2 pixels per unit, and the centre of the screen maps to 0, 0.
    const float perUnit = std::min(screen.x / UIRoot::kReferenceWidth, screen.y / UIRoot::kReferenceHeight);
    return (pixels - screen * 0.5f) / perUnit;
}

Matrix4x4 Canvas::PoseOf(const Transform& transform) const {
    Matrix4x4 pose = Matrix4x4::Identity();
    for (const Transform* t = &transform; t && t != &GetTransform(); t = t->Parent())
        pose = t->LocalMatrix() * pose;
    return pose;
}

void Canvas::ForEachElement(const std::function<void(Component&, const Matrix4x4&)>& visit) const {
    struct Visit {
        const Transform* transform;
        Matrix4x4 pose;  // relative to the canvas
    };
    std::vector<Visit> stack{{&GetTransform(), Matrix4x4::Identity()}};
    while (!stack.empty()) {
        // Copied because pop_back destroys the entry, and the pushes below may move the stack's
        // storage.
        const Visit at = stack.back();
        stack.pop_back();
        // A grid places the children, whose poses are taken below, after this object's components.
        for (const auto& component : at.transform->GetSceneObject().Components())
            if (component->IsAlive() && component->Enabled()) visit(*component, at.pose);
        const auto& children = at.transform->Children();
        // Pushed last to first, so they are visited in child order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const SceneObject& child = (*it)->GetSceneObject();
            // Leaves out the child's whole subtree, whereas a disabled component above is skipped
            // alone.
            if (!child.ActiveSelf()) continue;
            // A canvas below draws its own part of the tree.
            if (const Canvas* inner = child.GetComponent<Canvas>(); inner && inner->Enabled()) continue;
            stack.push_back({*it, at.pose * (*it)->LocalMatrix()});
        }
    }
}

void Canvas::Refresh() {
    drawList_.Clear();
    if (renderMode_ == CanvasRenderMode::WorldSpace) {
        // Object units; the screen's size means nothing to a plane in the world.
        drawList_.pixelsPerUnit = 1;
        drawList_.size = {};
    } else {
        const Vector2 pixels = ScreenPixels();
        drawList_.pixelsPerUnit =
            std::min(pixels.x / UIRoot::kReferenceWidth, pixels.y / UIRoot::kReferenceHeight);
        // The size in units can exceed the reference on one axis: in the case of 2 and 3 times the
        // reference, the height becomes 1.5 times the reference height.
        drawList_.size = pixels / drawList_.pixelsPerUnit;
    }
    ForEachElement([this](Component& component, const Matrix4x4& at) {
        const UIAffine pose = UIAffine::Of(at);
        // The grid moves its children during the visit, and their matrices are read only
        // afterwards, so the new places count in this same pass.
        if (auto* grid = dynamic_cast<CanvasGridLayout*>(&component)) {
            grid->RepositionIfNeeded();
        } else if (auto* text = dynamic_cast<CanvasText*>(&component)) {
            // Text is brought up to date before Fill puts it in the list. Components of other
            // types match no branch and add nothing.
            text->Refresh(fonts_);
            UIDrawSink sink(drawList_, pose, 1, nullptr);
            text->Fill(sink);
        } else if (auto* image = dynamic_cast<RawImage*>(&component)) {
            UIDrawSink sink(drawList_, pose, 1, image->material);
            image->Fill(sink);
        }
    });
    // Has to follow the walk, because it takes the final number of items so that one panel entry
    // covers them all.
    drawList_.panels.push_back({0, false, {}, {}, 0, static_cast<uint32_t>(drawList_.items.size())});
}

}  // namespace Engine
