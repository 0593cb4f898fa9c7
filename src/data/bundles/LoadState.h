#pragma once
// Where a bundle loader stands. Stored as a 32-bit integer.

#include <cstdint>

namespace Zeph {

enum class LoadState : int32_t { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

}  // namespace Zeph
