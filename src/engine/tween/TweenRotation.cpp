/*
 * Blends the local Euler angles one by one and writes them back to the transform.
 */
#include "engine/tween/TweenRotation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& TweenRotation::StaticClass() {
    static const auto info = ComponentClass<TweenRotation>("TweenRotation")
                                 .Base<Tweener>()
                                 .Field<&TweenRotation::from>("from")
                                 .Field<&TweenRotation::to>("to")
                                 .Build();
    return *info;
}

Vector3 TweenRotation::Value() const { return GetTransform().LocalEulerAngles(); }

void TweenRotation::SetValue(const Vector3& value) { GetTransform().SetLocalEulerAngles(value); }

TweenRotation& TweenRotation::Begin(SceneObject& object, float duration, const Vector3& to) {
    TweenRotation& tween = Tweener::Begin<TweenRotation>(object, duration);
    // The start is whatever angles the transform reports, and the turn's length and direction
    // follow from their difference to `to`.
    tween.from = tween.Value();
    tween.to = to;
    return tween;
}

// Does not seek the shortest way: from 350 to 10 degrees, half way is 180, so it turns back by 340
// rather than on by 20. Pass 370 for the short turn.
void TweenRotation::Apply(float eased, bool) { SetValue(Vector3::LerpUnclamped(from, to, eased)); }

}  // namespace Engine
