#pragma once
// One piece of the landscape strip behind the bus windows: it scrolls and jumps back to the start of the
// strip once it has passed the end, so three pieces make an endless view.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

class BusBg final : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();  // template fields: bgIndex, spriteSize, speed

    void OnCreated() override;
    void OnFrame() override;

    int32_t bgIndex = 0;
    float spriteSize = 19.2f;
    // Units per second; the sign gives the direction.
    float speed = 5;
    float maxX = 0;
    float minX = 0;
    float spriteLen = 0;
};

}  // namespace Zeph
