#pragma once
// The holder of the current progress, registered with the facade as "SceneProxy".

#include "engine/notify/Proxy.h"

namespace Zeph {

class SceneProxy final : public Engine::Proxy {
public:
    static constexpr const char* NAME = "SceneProxy";
    SceneProxy() : Engine::Proxy(NAME) {}
};

}  // namespace Zeph
