#pragma once
// The looping flip-book of an interaction marker, advanced on physics steps. Stopped, it rests on its
// last picture; continued, it starts again from the first.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class IconArrayAnimation final : public Engine::Component {
public:
    // Template fields: spriteArr, interval, stop, state.
    static const Engine::ClassInfo& StaticClass();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void Stop() { stop = true; }
    void Continue() {
        timeCount = 0;
        index = 0;
        stop = false;
    }

    std::vector<std::shared_ptr<Engine::Texture>> spriteArr;
    float interval = 0.03f;
    bool stop = false;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float timeCount = 0;
    int32_t index = 0;
    int32_t state = 1;  // 1 forwards, 2 backwards
};

}  // namespace Zeph
