/*
 * Registers the five concrete tweens under one policy for unknown fields.
 */
#include "engine/tween/TweenToolkit.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"

namespace Engine {

// A tween class added later needs its own line here to be known to templates. Tweener itself is
// abstract and is not registered.
void RegisterTweens(ComponentRegistry& components) {
    constexpr auto skip = UnknownFields::Skip;
    components.Register<TweenPosition>(skip);
    components.Register<TweenScale>(skip);
    components.Register<TweenRotation>(skip);
    components.Register<TweenAlpha>(skip);
    components.Register<TweenColor>(skip);
}

}  // namespace Engine
