#pragma once
// Turns its object between two local rotations given as Euler angles in degrees; the angles are blended, so 0 to 360 is a whole turn.

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class TweenRotation final : public Tweener {
public:
    // Template fields: the tween's, and from, to.
    static const ClassInfo& StaticClass();

    Vector3 from;
    Vector3 to;

    // The value now on the object.
    Vector3 Value() const;
    void SetValue(const Vector3& value);

    // Starts a tween of the object's value to `to` over `duration`, from where it is now.
    static TweenRotation& Begin(SceneObject& object, float duration, const Vector3& to);

protected:
    void Apply(float eased, bool finished) override;
};

}  // namespace Engine
