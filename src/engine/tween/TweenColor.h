#pragma once
// Tints the widget on its object between two colours.

#include "engine/math/Color.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class TweenColor final : public Tweener {
public:
    // Template fields: the tween's, and from, to.
    static const ClassInfo& StaticClass();

    Color from = Color::White();
    Color to = Color::White();

    // The value now on the object.
    Color Value() const;
    void SetValue(const Color& value);

    // Starts a tween of the object's value to `to` over `duration`, from where it is now.
    static TweenColor& Begin(SceneObject& object, float duration, const Color& to);

protected:
    void Apply(float eased, bool finished) override;
};

}  // namespace Engine
