#pragma once
// The cloud of floating bubbles in the dream map: thirty copies of its "bubble" child, each with a
// random picture, size and place, drifting on their own.

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Containers.h"
#include "engine/scene/Component.h"

namespace Zeph {

class DreamBubble final : public Engine::Component {
public:
    static constexpr int kBubbles = 30;

    static const Engine::ClassInfo& StaticClass();  // template field: bubbleArr

    void OnFirstFrame() override;

    Engine::List<std::shared_ptr<Engine::Texture>> bubbleArr;
};

}  // namespace Zeph
