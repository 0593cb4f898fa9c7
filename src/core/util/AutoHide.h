#pragma once
// Hides its object once it has existed for a set time of game time. The count is not reset when the
// object is shown again, so it hides again on its next frame.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Kestrel {

class AutoHide : public Engine::Component {
public:
    void OnCreated() override { timeCount = 0; }
    void OnFrame() override;

    float activeTime = 3.0f;
    float timeCount = 0.0f;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Kestrel
