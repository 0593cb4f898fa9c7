#pragma once
// Base of the components the UI root's layout pass looks at on each object it walks; the role says what
// the pass does with one, so the walk asks each component one question.

#include "engine/scene/Component.h"

namespace Engine {

enum class UIElementRole { Panel, Widget, Grid, HitBox };

class UIElement : public Component {
public:
    virtual UIElementRole Role() const = 0;
    UIElement* AsUIElement() final { return this; }
};

}  // namespace Engine
