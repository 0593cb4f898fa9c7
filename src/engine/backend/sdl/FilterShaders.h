#pragma once
// The fragment sources of the shaders that blits draw through, by shader name and pass. Every pass
// reads its source as "_MainTex" at the full-screen coordinate vUV (0..1 from the bottom left) and
// writes fragColor.

#include <array>
#include <span>
#include <string_view>

namespace Engine {

// The shader a blit without a material draws with: the source as it is.
inline constexpr std::string_view kCopyShader = "Engine/Copy";

inline constexpr int kFilterPasses = 3;

// One shader: the fragment source of each pass, null where it has none.
struct FilterShader {
    std::string_view name;
    std::array<const char*, kFilterPasses> passes;
};

std::span<const FilterShader> ScreenFilterShaders();
std::span<const FilterShader> StyliseFilterShaders();

// Null for a shader or pass there is none of.
const char* FilterPassSource(std::string_view shader, int pass);

}  // namespace Engine
