#pragma once
// Marks an animal of the scenery in a template; it has no fields and acts on nothing.

#include "engine/scene/Component.h"

namespace Zeph {

class Animal final : public Engine::Component {};

}  // namespace Zeph
