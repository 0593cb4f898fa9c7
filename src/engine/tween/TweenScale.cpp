/*
 * Blends the local scale axis by axis, leaving the parent's scale out of account.
 */
#include "engine/tween/TweenScale.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& TweenScale::StaticClass() {
    static const auto info = ComponentClass<TweenScale>("TweenScale")
                                 .Base<Tweener>()
                                 .Field<&TweenScale::from>("from")
                                 .Field<&TweenScale::to>("to")
                                 .Build();
    return *info;
}

Vector3 TweenScale::Value() const { return GetTransform().LocalScale(); }

void TweenScale::SetValue(const Vector3& value) { GetTransform().SetLocalScale(value); }

// Reuses the object's TweenScale if there is one, so a second call replaces the running tween's
// goal and starts from the size reached so far. Style, delay and easing keep their earlier
// settings.
TweenScale& TweenScale::Begin(SceneObject& object, float duration, const Vector3& to) {
    TweenScale& tween = Tweener::Begin<TweenScale>(object, duration);
    tween.from = tween.Value();
    tween.to = to;
    return tween;
}

// From 1 to 3, an eased value of 0.25 gives a scale of 1.5.
void TweenScale::Apply(float eased, bool) { SetValue(Vector3::LerpUnclamped(from, to, eased)); }

}  // namespace Engine
