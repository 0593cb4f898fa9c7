#pragma once
// Replays its object's finished widget tweens from their beginning each time the object is shown again;
// tweens still running are left alone.

#include "engine/scene/Component.h"

namespace Kestrel {

class TweenReplayer : public Engine::Component {
public:
    void OnEnabled() override;
};

}  // namespace Kestrel
