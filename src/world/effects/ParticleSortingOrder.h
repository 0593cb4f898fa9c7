#pragma once
// Keeps the particle renderers of an effect in their own order relative to each other while the effect
// as a whole is put in front of or behind what surrounds it.

#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

class ParticleSortingOrder final : public Engine::Component {
public:
    // Template fields: sorting.
    static const Engine::ClassInfo& StaticClass();

    // Records the orders every particle renderer below has (inactive ones included), in the order found.
    void OnCreated() override;
    void OnEnabled() override { Set(sorting); }
    // Each renderer's order becomes order plus the one it was recorded with.
    void Set(int32_t order);

    std::vector<int32_t> selfnum;
    int32_t sorting = 0;
};

}  // namespace Zeph
