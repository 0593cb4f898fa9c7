#pragma once
// Chooses an object's animation state by integer parameters. Drawing the states is the backend's; the
// headless player keeps the parameters only.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Engine {

class Animator final : public Component {
public:
    void SetInteger(const std::string& name, int32_t value) { integers_[name] = value; }
    // 0 for a parameter never set.
    int32_t GetInteger(const std::string& name) const;
    // Back to the initial state: every parameter forgotten.
    void Rebind() { integers_.clear(); }

private:
    std::unordered_map<std::string, int32_t> integers_;
};

}  // namespace Engine
