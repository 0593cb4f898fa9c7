#include "engine/render/Animator.h"

namespace Engine {

int32_t Animator::GetInteger(const std::string& name) const {
    const auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

}  // namespace Engine
