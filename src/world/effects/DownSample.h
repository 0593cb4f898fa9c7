#pragma once
// The screen effects work on textures a power of two smaller than the screen.

#include <algorithm>

namespace Zeph {

// More halvings than this leave nothing worth drawing; the bound also keeps the shift defined.
inline constexpr int kMaxDownSample = 8;

inline int DownSampled(int size, int downSample) {
    return size >> std::clamp(downSample, 0, kMaxDownSample);
}

}  // namespace Zeph
