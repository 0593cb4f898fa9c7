/*
 * Declares a role that only adds its own defaults and idle choice; IdleVarying does the listening
 * and playing.
 */
#pragma once
// Lioren (role 8), squatting small.

#include "world/characters/IdleVariation.h"
#include "world/characters/Role.h"

namespace Zeph {

class Lioren final : public IdleVarying<Role> {
public:
    void SetParam() override;
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
