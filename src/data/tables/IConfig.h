#pragma once
// The base of every table record: its unsigned id, unique within its table. Records come from the table
// files and are shared, never changed, once loaded.

#include <cstdint>

#include "engine/reflect/Record.h"

namespace Zeph {

class IConfig : public Engine::Record {
public:
    uint32_t id = 0;
};

}  // namespace Zeph
