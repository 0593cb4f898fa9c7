#pragma once
// The television-screen filter of the UI camera, switched on around scene and save changes; the
// drawing backend shows it from its fade and size.

#include "engine/render/LedScreenFilter.h"

namespace Zeph {

class UITVEffect final : public Engine::LedScreenFilter {};

}  // namespace Zeph
