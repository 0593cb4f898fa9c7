#pragma once
// How table record classes are declared: the bare class name in the game's library, "<id>k__BackingField"
// first, then each field as the storage of a read-only property.

#include <string>
#include <string_view>

#include "data/DataEncoding.h"
#include "data/tables/IConfig.h"
#include "engine/reflect/Types.h"

namespace Zeph {

inline std::string Stored(std::string_view property) {
    return "<" + std::string(property) + ">k__BackingField";
}

template <class T>
Engine::ClassBuilder<T, Engine::Record> TableClass(std::string name) {
    auto builder = Engine::RecordClass<T>(std::move(name), std::string(kGameLibrary));
    builder.template Field<&IConfig::id>(Stored("id"));
    return builder;
}

}  // namespace Zeph
