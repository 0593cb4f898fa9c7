#pragma once
// Fades its object's sprite from one alpha down to another in steps on physics steps, after an optional
// delay used once; it may start over when it gets there, or end running its callbacks and hide or remove
// its object. Switching it off rewinds it.

#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventDelegate.h"

namespace Zeph {

class SpriteAlphaAnimation : public Engine::Component {
public:
    // Template fields: every field below but the renderer and the running counters.
    static const Engine::ClassInfo& StaticClass();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override { Reset(); }

    void Stop() { stop = true; }
    void Reset() {
        timeCount = 0;
        index = 0;
        stop = false;
    }

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float timeCount = 0;
    int32_t index = 0;
    int32_t state = 1;
    float delay = 0;  // seconds before the fade starts; negative holds it
    float interval = 0.03f;
    float from = 1;
    float now = 0;
    float to = 0;
    bool stop = false;
    bool loop = false;
    std::vector<Engine::UIEventDelegate> endEvent;
    bool endHide = false;
    bool endRemove = false;

private:
    void End();
};

}  // namespace Zeph
