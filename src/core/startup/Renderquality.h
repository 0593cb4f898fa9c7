#pragma once
// The framework's render-quality levels, which objects consult to choose their detail.

#include <cstdint>

namespace Kestrel {

enum class Renderquality : int32_t {
    Low = 0,
    Normal = 1,
    High = 2,
    VeryHigh = 3,
};

}  // namespace Kestrel
