#pragma once
// Fades the widget on its object (else its draw panel) between two alphas.

#include "engine/tween/Tweener.h"

namespace Engine {

class TweenAlpha final : public Tweener {
public:
    // Template fields: the tween's, and from, to.
    static const ClassInfo& StaticClass();

    float from = 1;
    float to = 1;

    // The value now on the object.
    float Value() const;
    void SetValue(float value);

    // Starts a tween of the object's value to `to` over `duration`, from where it is now.
    static TweenAlpha& Begin(SceneObject& object, float duration, float to);

protected:
    void Apply(float eased, bool finished) override;
};

}  // namespace Engine
