#pragma once
// Scales its object between two local scales.

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class TweenScale final : public Tweener {
public:
    // Template fields: the tween's, and from, to.
    static const ClassInfo& StaticClass();

    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();

    // The value now on the object.
    Vector3 Value() const;
    void SetValue(const Vector3& value);

    // Starts a tween of the object's value to `to` over `duration`, from where it is now.
    static TweenScale& Begin(SceneObject& object, float duration, const Vector3& to);

protected:
    void Apply(float eased, bool finished) override;
};

}  // namespace Engine
