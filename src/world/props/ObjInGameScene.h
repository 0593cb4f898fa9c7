#pragma once
// A prop placed in a map's scenery by its template: how far back it stands, where, and on which layer.
// It carries its placement only; the scenery itself draws it.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

class ObjInGameScene : public Engine::Component {
public:
    // Template fields: distance, position, layerNumber.
    static const Engine::ClassInfo& StaticClass();

    float distance = 0;
    Engine::Vector3 position;
    int32_t layerNumber = 0;
};

}  // namespace Zeph
