#pragma once
// The tables loaded at start-up, each once, in loading order: the plain tables, the dialogue
// translations, the normal text tables, then the special text tables.

#include <array>

#include "engine/reflect/ClassInfo.h"

namespace Zeph {

class ConfigCollect {
public:
    static const std::array<const Engine::ClassInfo*, 54> CONFIG_ARRAY;
};

}  // namespace Zeph
