/*
 * Adds up frame time and deactivates the object once the sum reaches activeTime; an activeTime of
 * 0 hides it on its first frame.
 */
#include "core/util/AutoHide.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Kestrel {

const Engine::ClassInfo& AutoHide::StaticClass() {
    // Built once, on the first call; later calls return the same object.
    static const auto info = Engine::ComponentClass<AutoHide>("Kestrel.AutoHide")
                                 .Field<&AutoHide::activeTime>("activeTime")
                                 .Field<&AutoHide::timeCount>("timeCount")
                                 .Build();
    return *info;
}

void AutoHide::OnFrame() {
    timeCount += Engine::Time::DeltaTime();
    if (activeTime <= timeCount) GetSceneObject().SetActive(false);
}

}  // namespace Kestrel
