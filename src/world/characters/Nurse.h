/*
 * Declares a role whose own part is its defaults and its choice of the next idle motion.
 */
#pragma once
// The nurse (role 12).

#include "world/characters/IdleVariation.h"
#include "world/characters/Role.h"

namespace Zeph {

class Nurse final : public IdleVarying<Role> {
public:
    void SetParam() override;
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
