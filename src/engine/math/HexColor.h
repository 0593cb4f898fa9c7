#pragma once
// Colour text "RRGGBB" or "RRGGBBAA", as written in label markup and settings.

#include "engine/core/Result.h"
#include "engine/math/Color32.h"

#include <string>
#include <string_view>

namespace Engine {

// Accepts an optional leading '#' and digits of either case; six digits give an opaque colour.
Result<Color32> ParseHexColor(std::string_view text);
// Upper-case digits without '#'.
std::string FormatHexColor(Color32 color, bool withAlpha = false);

}  // namespace Engine
