#pragma once
// Draws its object at the device's UI scale: larger on handheld builds, unchanged on desktop.

#include "engine/scene/Component.h"

namespace Zeph {

class UIHandheldScale final : public Engine::Component {
public:
    void OnCreated() override;
};

}  // namespace Zeph
