#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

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

void UIRoot::Refresh() {
    pass_.Run(GetSceneObject(), ScreenRect(), fonts_, drawList_, hits_);
    drawList_.size = Size();
    drawList_.pixelsPerUnit = PixelsPerUnit();
}

}  // namespace Engine
