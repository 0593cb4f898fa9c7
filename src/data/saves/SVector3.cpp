/*
 * Describes SVector3 to the reflection system as a struct of x, y and z; the shared constants are
 * static and are not among its fields.
 */
#include "data/saves/SVector3.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& SVector3::StaticClass() {
    static const auto info = Engine::StructClass<SVector3>("Zeph.SVector3", std::string(kGameLibrary))
                                 .Field<&SVector3::x>("x")
                                 .Field<&SVector3::y>("y")
                                 .Field<&SVector3::z>("z")
                                 .Build();
    return *info;
}

}  // namespace Zeph
