/*
 * Serves several character ids with one class, so each step branches on CharacterId. Ids 2 and 16
 * get a head anchor and an idle table, while the shadow figure gets no shadow and a noise that
 * starts in OnStart and is destroyed in HandleDestroy.
 */
#include "world/characters/Maelis.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "world/AudioSystem.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {

constexpr int32_t kShadowFigure = 21;
constexpr uint32_t kNoiseSound = 113;

constexpr IdleVariant kAdult[] = {{"idle_adult_90", 102, true}, {"idle_adult_90_blink", 101, false}};
constexpr IdleVariant kStudent[] = {{"idle_student_sit", 362, true},
                                    {"idle_student_sit_blink", 361, false},
                                    {"idle_student_bus_sit", 302, true},
                                    {"idle_student_bus_sit_blink", 301, false}};

}  // namespace

const Engine::ClassInfo& Maelis::StaticClass() {
    static const auto info = Engine::ComponentClass<Maelis>("Zeph.Maelis").Base<ControllableRole>().Build();
    return *info;
}

void Maelis::SetParam() {
    ControllableRole::SetParam();
    const int32_t id = CharacterId();
    if (id == 2 || id == 16) headPos = {0, 5, 0};
    if (id == kShadowFigure) hasShadow = false;
    defaultSortingLayer = "Role3";
}

void Maelis::OnStart() {
    // This call also registers the completion callback; without it NextIdle would not be asked
    // after an animation.
    IdleVarying::OnStart();
    if (CharacterId() == kShadowFigure && AudioSystem::haveInstance())
        noiseSound = AudioSystem::Get().PlayClipByVolumePercent(kNoiseSound, 1, true, EAudioType::音效, -1);
}

void Maelis::HandleDestroy() {
    ControllableRole::HandleDestroy();
    // Only the shadow figure fills noiseSound. For the other ids, or when the source is already
    // gone, there is nothing to destroy.
    if (Engine::AudioSource* noise = noiseSound.Get())
        GetSceneObject().GetWorld().Destroy(noise->GetSceneObject());
}

std::optional<EMotion> Maelis::NextIdle(std::string_view completed) const {
    switch (CharacterId()) {
        case 2:
            return IdleAfter(kAdult, completed);
        case 16:
            return IdleAfter(kStudent, completed);
        // The shadow figure and other ids have no table, so no motion is requested.
        default:
            return std::nullopt;
    }
}

}  // namespace Zeph
