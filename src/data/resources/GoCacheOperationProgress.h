#pragma once
// The pool of the hold-to-confirm progress indicator: every take comes back under the UI root, at scale
// one and below the centre.

#include "data/resources/GoCache.h"

namespace Zeph {

class GoCacheOperationProgress final : public GoCache {
public:
    GoCacheOperationProgress() { path = "Templates\\UI\\UIOperationProgress.template"; }

    Engine::SceneObject* GetGo() override;
};

}  // namespace Zeph
