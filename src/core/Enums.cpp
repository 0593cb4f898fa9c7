#include "core/Enums.h"

#include <string>

#include "data/DataEncoding.h"
#include "engine/reflect/Record.h"

namespace Zeph {

const Engine::ClassInfo& ReflectEnum(EDay) {
    static const auto info = Engine::EnumClass("Zeph.EDay", std::string(kGameLibrary));
    return *info;
}

}  // namespace Zeph
