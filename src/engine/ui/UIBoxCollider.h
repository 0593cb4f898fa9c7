#pragma once
// The UI's hit box: what the UI camera picks under the pointer. By default it takes the rectangle of the
// widget on its object; otherwise its own centre and size in its object's space.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/ui/UIElement.h"

namespace Engine {

class UIWidget;

class UIBoxCollider final : public UIElement {
public:
    // Template fields: center, size, autoResize.
    static const ClassInfo& StaticClass();
    UIElementRole Role() const override { return UIElementRole::HitBox; }

    Vector2 Center() const { return center_; }
    void SetCenter(Vector2 center) { center_ = center; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    bool AutoResize() const { return autoResize_; }
    void SetAutoResize(bool autoResize) { autoResize_ = autoResize; }

    // The box in its object's space, given the widget on the object (or null).
    Rect LocalBox(const UIWidget* widget) const;

private:
    Vector2 center_;
    Vector2 size_{100, 100};
    bool autoResize_ = true;
};

}  // namespace Engine
