#pragma once
// Destroys its object a set time of game time after the object's first frame.

#include "engine/routine/Routine.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Kestrel {

class DestroySelf : public Engine::Component {
public:
    void OnFirstFrame() override;

    // 0: a delayed destroy; any other value: a timed routine. Either way the object goes at the time.
    int _destroySelfType = 0;
    float _destroySelfTime = 1.0f;

    static const Engine::ClassInfo& StaticClass();

private:
    void InvokeDestroySelf();
    Engine::Routine RoutineDestroySelf();
};

}  // namespace Kestrel
