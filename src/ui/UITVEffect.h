#pragma once
// The television-screen filter of the UI camera, switched on around scene and save changes: its
// settings are what the drawing backend shows it with.

#include "engine/scene/Component.h"

namespace Zeph {

class UITVEffect final : public Engine::Component {
public:
    float fade = 0;
    float size = 0;
};

}  // namespace Zeph
