#pragma once
// A map's bird: where it is placed and perches, how loud it chirps and how long it pecks before it
// rests. The map template sets the values; the manager decides once per map whether the bird comes.

#include <cstdint>
#include <vector>

#include "core/Enums.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class BirdManager : public Engine::Component {
public:
    // Once the map is ready: the bird in the manager's weather, outside the other story line.
    void OnFrame() override;

    EMapWeather weather = EMapWeather::白天;  // the time of day the bird comes in
    float birdScale = 0.2f;
    float volumeRate = 1;         // factor of the chirp's volume
    int32_t sortOrderOffset = 0;  // given to the bird
    int32_t aiIdleCountMax = 3;   // pecking motions before the bird rests
    // Perches: the bird flies to one of the upper ones, then to one of the lower ones, and so on.
    std::vector<Engine::Ref<Engine::SceneObject>> upPosArr;
    std::vector<Engine::Ref<Engine::SceneObject>> downPosArr;
    Engine::Ref<Engine::Transform> birthPos;  // where the bird is placed
    bool generateFlag = false;                // decided for this map

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
