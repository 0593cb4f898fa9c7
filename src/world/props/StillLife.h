#pragma once
// The still-life prop a template places; it stands where the template puts it.

#include "world/props/StillLifeObj.h"

namespace Zeph {

class StillLife final : public StillLifeObj {
public:
    // Template fields: the prop's.
    static const Engine::ClassInfo& StaticClass();

    // Only reports the request: the prop already stands on the ground its template gives it.
    void ResetZ();
};

}  // namespace Zeph
