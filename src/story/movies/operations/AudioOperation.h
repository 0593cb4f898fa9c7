#pragma once
// An audio step: starts and stops music, plays sound effects and map sounds, or controls music and map
// sounds.

#include <cstdint>

#include "engine/reflect/Types.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"
#include "world/WorldEnums.h"

namespace Zeph {

class AudioOperation : public Engine::RecordOf<AudioOperation, DefaultOperation> {
public:
    AudioOperation() = default;
    explicit AudioOperation(const BaseEvent& other) : RecordOf(other) {}

    int32_t AudioId = 0;  // the audio-table id
    EAudioFade InOut{};   // music: in or out
    EAudioType AudioType{};
    float VolumeOffset = 0;   // added to the table's default volume
    float VolumePercent = 1;  // factor on the table's default volume (map sounds)
    float Duration = 0;       // seconds a sound effect lasts; 0: the clip's length
    bool IsLoop = false;
    bool controlFlag = false;  // the step is the control audioControl rather than a play
    EAudioControl audioControl{};

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
