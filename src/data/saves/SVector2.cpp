/*
 * Describes SVector2 to the reflection system as a struct, unlike the record classes, with x and y
 * as its fields.
 */
#include "data/saves/SVector2.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& SVector2::StaticClass() {
    static const auto info = Engine::StructClass<SVector2>("Zeph.SVector2", std::string(kGameLibrary))
                                 .Field<&SVector2::x>("x")
                                 .Field<&SVector2::y>("y")
                                 .Build();
    return *info;
}

}  // namespace Zeph
