#pragma once
// Base of every component that draws its object: its enabled flag says whether it is drawn.

#include "engine/scene/Component.h"

namespace Engine {

class Renderer : public Component {};

}  // namespace Engine
