#pragma once
// The translated name sign of a map object: made under the object on its first frame (not in Simplified
// Chinese, where the object's own art carries the name) and shown for three seconds when the player's
// trigger range comes near, while nothing else goes on.

#include <cstdint>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class ObjectTipEvent final : public Engine::Component {
public:
    // Template fields: tipText, uiPath.
    static const Engine::ClassInfo& StaticClass();

    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    // The interface text key of the sign; 0: no sign.
    uint32_t tipText = 0;
    Engine::Ref<Engine::SceneObject> tipGo;
    std::string uiPath = "Templates\\UI\\TipObj.template";

private:
    Engine::Routine ShowForAWhile();
};

}  // namespace Zeph
