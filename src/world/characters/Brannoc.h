#pragma once
// Brannoc as adult and as student. Seated at his desk he now and then writes, with the writing sound,
// but never while the reasoning panel is open.

#include "engine/audio/AudioSource.h"
#include "world/characters/ControllableRole.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

class Brannoc final : public IdleVarying<ControllableRole> {
public:
    void SetParam() override;
    // Any new motion silences the writing.
    void PlayMotion(EMotion motion, float speed) override;
    void HandleDestroy() override;

    // Also starts and pauses the writing sound with the writing.
    void HandleRigComplete(Engine::TrackEntry& entry) override;
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    Engine::Ref<Engine::AudioSource> audioWritting;

    static const Engine::ClassInfo& StaticClass();

private:
    void PauseWriting();
    void PlayWriting();
};

}  // namespace Zeph
