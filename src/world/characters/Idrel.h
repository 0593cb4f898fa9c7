#pragma once
// Idrel (role 9), drinking and looking up; on the main street he stands on the default layer.

#include "world/characters/IdleVariation.h"
#include "world/characters/Role.h"

namespace Zeph {

class Idrel final : public IdleVarying<Role> {
public:
    void SetParam() override;
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
