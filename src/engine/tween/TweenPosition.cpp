/*
 * Moves the object's transform along a straight line, with `worldSpace` choosing for both reading
 * and writing which position is meant.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& TweenPosition::StaticClass() {
    static const auto info = ComponentClass<TweenPosition>("TweenPosition")
                                 .Base<Tweener>()
                                 .Field<&TweenPosition::from>("from")
                                 .Field<&TweenPosition::to>("to")
                                 .Field<&TweenPosition::worldSpace>("worldSpace")
                                 .Build();
    return *info;
}

Vector3 TweenPosition::Value() const { return worldSpace ? GetTransform().Position() : GetTransform().LocalPosition(); }

// Written on each playing frame: in world space the path stays put when the parent moves, in local
// space it moves along with the parent.
void TweenPosition::SetValue(const Vector3& value) {
    if (worldSpace) GetTransform().SetPosition(value);
    else GetTransform().SetLocalPosition(value);
}

TweenPosition& TweenPosition::Begin(SceneObject& object, float duration, const Vector3& to, bool worldSpace) {
    TweenPosition& tween = Tweener::Begin<TweenPosition>(object, duration);
    // Must come before Value(), which picks the space by it. A child at local (1, 0, 0) under an
    // unrotated, unscaled parent at (10, 0, 0) starts from (11, 0, 0) in world space, from (1, 0,
    // 0) otherwise.
    tween.worldSpace = worldSpace;
    tween.from = tween.Value();
    tween.to = to;
    return tween;
}

void TweenPosition::Apply(float eased, bool) { SetValue(Vector3::LerpUnclamped(from, to, eased)); }

}  // namespace Engine
