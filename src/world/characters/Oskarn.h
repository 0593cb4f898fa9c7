#pragma once
// Oskarn in his five guises: in a suit (4, and fallen on hard times, 30: both follow the player), as a
// student (17), as an office worker (28) and as a doll (29).

#include "world/characters/IdleVariation.h"
#include "world/characters/Role.h"

namespace Zeph {

class Oskarn final : public IdleVarying<Role> {
public:
    void SetParam() override;
    // In the suit and fallen on hard times he follows the player.
    void InitAI() override;
    // The student, the doll and the fallen one keep their idles as they are.
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
