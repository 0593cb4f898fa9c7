#pragma once
// Makes one sound source louder as the player's character comes near: loudest with the player 10 units
// to the left of this object, silent from volumeDistance away from that point, scaled by the effect
// slider. Does nothing while it has no source or the map has no player.

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class AdapterAudioVolume final : public Engine::Component {
public:
    // Template fields: audioSource, volumeDistance.
    static const Engine::ClassInfo& StaticClass();

    void Init(Engine::AudioSource* source) { audioSource = source; }
    void OnFrame() override;
    // The volume for a player standing at that world x.
    void UpdateVolume(float playerX);

    Engine::Ref<Engine::AudioSource> audioSource;
    float volumeDistance = 20;
};

}  // namespace Zeph
