/*
 * Each frame passes the target's x, times a factor, to the sprite strip found on the same object
 * at creation.
 */
#include "story/maps/ZephSpriteCycleParallax.h"

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ZephSpriteCycleParallax::StaticClass() {
    static const auto info = Engine::ComponentClass<ZephSpriteCycleParallax>("Zeph.ZephSpriteCycleParallax")
                                 .Field<&ZephSpriteCycleParallax::target>("target")
                                 .Field<&ZephSpriteCycleParallax::factorX>("factorX")
                                 .Build();
    return *info;
}

// The strip is looked up only here, so it must already be on the object when this component is
// created.
void ZephSpriteCycleParallax::OnCreated() { spriteCicle = GetSceneObject().GetComponent<ZephSpriteCycle>(); }

// Sets an absolute position, not a step, so skipped frames do no harm: a target at x 20 with
// factor 0.5 puts the strip at 10.
void ZephSpriteCycleParallax::OnFrame() {
    const Engine::Transform* t = target.Get();
    ZephSpriteCycle* strip = spriteCicle.Get();
    if (t && strip) strip->SetPosition(t->Position().x * factorX);
}

}  // namespace Zeph
