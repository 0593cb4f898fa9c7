#pragma once
// Moves its object between two positions, in its parent's space or (worldSpace) in the world's.

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class TweenPosition final : public Tweener {
public:
    // Template fields: the tween's, and from, to, worldSpace.
    static const ClassInfo& StaticClass();

    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    // The value now on the object.
    Vector3 Value() const;
    void SetValue(const Vector3& value);

    // Starts a tween of the object's value to `to` over `duration`, from where it is now.
    static TweenPosition& Begin(SceneObject& object, float duration, const Vector3& to, bool worldSpace = false);

protected:
    void Apply(float eased, bool finished) override;
};

}  // namespace Engine
