#pragma once
// Orders a flat picture by its depth on its first frame: the nearer, the later it draws.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

class TextureSortingOrder final : public Engine::Component {
public:
    // Template fields: startSortingOrder.
    static const Engine::ClassInfo& StaticClass();

    void OnFirstFrame() override;

    int32_t startSortingOrder = 0;
};

}  // namespace Zeph
