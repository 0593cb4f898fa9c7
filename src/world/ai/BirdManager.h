#pragma once
// A map's bird: where it perches, how loud it chirps and how long it pecks before it rests. The map
// template sets the values.

#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

class BirdManager : public Engine::Component {
public:
    float volumeRate = 1;        // factor of the chirp's volume
    int32_t aiIdleCountMax = 3;  // pecking motions before the bird rests
    // Perches: the bird flies to one of the upper ones, then to one of the lower ones, and so on.
    std::vector<Engine::Ref<Engine::SceneObject>> upPosArr;
    std::vector<Engine::Ref<Engine::SceneObject>> downPosArr;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
