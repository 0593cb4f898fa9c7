#pragma once
// The props one camera view of a map shows, listed for that view.

#include <vector>

#include "engine/scene/Ref.h"
#include "world/props/ObjInGameScene.h"

namespace Zeph {

struct CameraScene {
    std::vector<Engine::Ref<ObjInGameScene>> objList;
};

}  // namespace Zeph
