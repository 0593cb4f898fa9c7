/*
 * Walks nowIndex through animationArr, moving on when a physics step finds the current flip-book's
 * stop flag set; nothing here sets that flag. After the last one nowIndex equals the count, and
 * the steps do nothing until the component is enabled again.
 */
#include "world/effects/MultiArrayAnimation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& MultiArrayAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<MultiArrayAnimation>("Zeph.MultiArrayAnimation")
                                 .Field<&MultiArrayAnimation::animationArr>("animationArr")
                                 .Build();
    return *info;
}

void MultiArrayAnimation::OnEnabled() {
    nowIndex = 0;
    for (const auto& animation : animationArr)
        if (animation) animation->GetSceneObject().SetActive(false);
}

void MultiArrayAnimation::OnPhysicsStep() {
    const auto count = static_cast<int32_t>(animationArr.size());
    if (nowIndex < 0 || nowIndex >= count) return;
    SpriteArrayAnimation* current = animationArr[static_cast<size_t>(nowIndex)].Get();
    // One that has gone counts as played.
    if (!current || current->stop) {
        if (current) current->GetSceneObject().SetActive(false);
        if (++nowIndex >= count) return;
        // The next one is switched on in this same step, leaving no step without a picture. If it
        // is missing too, the following step passes over it.
        current = animationArr[static_cast<size_t>(nowIndex)].Get();
    }
    // Also starts the first one, which OnEnabled switched off.
    if (current && !current->GetSceneObject().ActiveSelf()) current->GetSceneObject().SetActive(true);
}

}  // namespace Zeph
