#pragma once
// Full-screen fades and wipes with completion callbacks; a service created at start-up.

#include "core/util/SingletonSceneComponent.h"

namespace Zeph {

class FlipService final : public Kestrel::SingletonSceneComponent<FlipService> {
public:
    // Tells the start-up that fades can be used.
    void OnCreated() override;
};

}  // namespace Zeph
