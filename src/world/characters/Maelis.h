#pragma once
// Maelis as adult, student and the student's shadow figure. The shadow figure carries a looping noise
// while it lives.

#include "engine/audio/AudioSource.h"
#include "world/characters/ControllableRole.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

class Maelis final : public IdleVarying<ControllableRole> {
public:
    void SetParam() override;
    void OnStart() override;
    void HandleDestroy() override;
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    Engine::Ref<Engine::AudioSource> noiseSound;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
