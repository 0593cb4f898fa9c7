#pragma once
// The scene camera's sub-manager of the story hub.

#include "story/SubMgr.h"

namespace Zeph {

class SceneCameraMgr : public SubMgr {};

}  // namespace Zeph
