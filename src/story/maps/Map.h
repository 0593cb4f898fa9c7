#pragma once
// The root component of every map template: sets the map up when it is created (depth, walk range,
// camera, walking speed, talking distance), waits for it to become valid, shows its name, plays its
// animation state by weather with the matching music and ambient sounds, places its NPCs and lets the
// desk lamp at home flicker.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Zeph {

class MapConfig;
class NpcPosition;
class SceneProxy;

class Map final : public Engine::Component {
public:
    // The states the home map's animator knows for its desk lamp: night and overcast, lamp on and off.
    static constexpr int32_t kLampOnNight = 21;
    static constexpr int32_t kLampOffNight = 22;
    static constexpr int32_t kLampOnOvercast = 23;
    static constexpr int32_t kLampOffOvercast = 24;

    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnFirstFrame() override;
    // With a gamepad the d-pad picks the nearest interactive event on its side.
    void OnFrame() override;
    void OnDestroyed() override;

    // motion -1: the state of the current weather. Also restarts the map sounds and the music and places
    // the NPCs the first time.
    void PlayAnimation(int32_t motion, bool forbiddenBgm);
    // The state the animator plays for that motion on that map; the desk lamp decides at home.
    int32_t GetMapMotion(EGameMap map, int32_t motion) const;

    void UpdateSoundEffect();
    void PlaySoundEffect();
    void PauseMapEffecf();
    void AddMapEffext(uint32_t audioId, float volumePercent);

    // The music this map plays now: 0 for none.
    uint32_t GetMapBgmId(bool forbiddenBgm) const;
    void UpdateMapBgm(bool forbiddenBgm);

    void InitNpc();
    void FlashingLamp(bool flag);
    // From the active portals' local x; open ends without them.
    void SetMapRange();

    std::shared_ptr<MapConfig> mapConfig;
    bool isRestoreMap = false;
    std::function<void()> onLoaded;
    Engine::Vector2 mapRange;
    int32_t currentMotion = static_cast<int32_t>(EMapMotion::None);
    Engine::Ref<Engine::Animator> animator;
    std::shared_ptr<SceneProxy> sceneProxy;
    double createTime = 0;
    std::vector<Engine::Ref<Engine::AudioSource>> mapEffectList;
    float crossTime = 0;
    bool initNpcFlag = false;
    bool isLampFlashing = false;

private:
    Engine::Routine Loading();
    Engine::Routine Flicker();
    void ClearMapEffects();
    // False when the character could not be created.
    bool PlaceNpc(const NpcPosition& placement) const;
    void ShowMapName() const;
    EGameMap MapId() const;

    Engine::RoutineHandle flicker;
};

}  // namespace Zeph
