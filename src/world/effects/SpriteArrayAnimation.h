#pragma once
// A flip-book of sprites on its object's sprite renderer, advanced on physics steps: an optional delay
// before the first frame, one frame held for extra intervals, looping, or playing back out after a
// one-second pause. When it ends it runs its end callbacks and may hide or remove its object. An empty
// slot in the frame list shows nothing for its interval; only an index past the list ends the run.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventDelegate.h"

namespace Zeph {

class SpriteArrayAnimation : public Engine::Component {
public:
    // Template fields: every field below but the running counters.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    // Starts over from frame 0 with nothing shown; the first frame shows at the first step after the delay.
    void OnEnabled() override;
    void OnPhysicsStep() override;

    void SetStop(bool flag) { stop = flag; }

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float timeInterval = 0;
    float timeCount = 0;
    float delayCount = 0;
    int32_t index = 0;
    int32_t state = 1;  // 1 forwards, 2 backwards
    int32_t stayIndex = 0;
    int32_t stayCount = 0;  // extra intervals the frame at stayIndex is held
    std::vector<std::shared_ptr<Engine::Texture>> spriteArr;
    float delay = 0;  // seconds before the first frame; negative holds the animation where it is
    int32_t frameRate = 24;
    bool stop = false;
    bool loop = false;
    bool hasOut = false;
    bool destroyWhenStop = false;
    bool inactiveWhenStop = false;
    std::vector<Engine::UIEventDelegate> endEvent;

private:
    void End();
};

}  // namespace Zeph
