#pragma once
// A still-life prop of the scenery: a thing that stands and does not move.

#include "world/props/ObjInGameScene.h"

namespace Zeph {

class StillLifeObj : public ObjInGameScene {
public:
    // Template fields: the prop's.
    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
