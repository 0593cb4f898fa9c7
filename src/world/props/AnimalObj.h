#pragma once
// An animal prop of the scenery, placed like any other prop.

#include "world/props/ObjInGameScene.h"

namespace Zeph {

class AnimalObj final : public ObjInGameScene {
public:
    // Template fields: the prop's.
    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
