#pragma once
// How finely textures are drawn, set by the game to spare small machines. Process-wide like the display
// they serve; the drawing backend applies them when it samples textures. Main thread.

#include <cstdint>

namespace Engine {

enum class AnisotropicFiltering : int32_t { Disable = 0, Enable = 1 };

struct QualitySettings {
    QualitySettings() = delete;

    // Mipmap levels skipped for every texture: 1 draws each at half its resolution.
    static inline int32_t globalTextureMipmapLimit = 0;
    static inline AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Disable;
};

}  // namespace Engine
