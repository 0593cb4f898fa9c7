#pragma once
// Narration texts stack down the screen: ZephConfig::uiTextPos holds where the next one goes until the
// story resets it to zero, and the first text after a reset starts at its box's offset.

#include <string_view>

#include "engine/math/Vector3.h"

namespace Zeph {

class WordBase;

namespace ScreenStack {

// Where the box's text goes. A horizontal text moves the cursor down: 80 for one line, 100 for several
// (with 20 more and the text itself 20 lower unless it is the first since the reset). Vertical texts
// leave the cursor where it is.
Engine::Vector3 Place(const WordBase& box, std::string_view text);

}  // namespace ScreenStack
}  // namespace Zeph
