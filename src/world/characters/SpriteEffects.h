#pragma once
// The sprite effects the story puts on a character's pictures: a hologram flicker and a compression
// glitch. They carry no settings; the drawing backend gives a sprite carrying one its look.

#include "engine/scene/Component.h"

namespace Zeph {

class HologramSpriteEffect final : public Engine::Component {};
class CompressionSpriteEffect final : public Engine::Component {};

}  // namespace Zeph
