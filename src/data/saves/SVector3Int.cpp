/*
 * Supplies the vector's hash and its reflection description as a struct.
 */
#include "data/saves/SVector3Int.h"

#include "data/DataEncoding.h"

namespace Zeph {

int32_t SVector3Int::GetHashCode() const {
    // Unsigned arithmetic wraps, where signed overflow would be undefined. Examples: (0, 0, 0)
    // gives 70778232 and (1, 0, 0) gives -2017051127.
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    return static_cast<int32_t>(u(z) - 2087829359u * u(x) - 1521134295u * u(y) + 70778232u);
}

const Engine::ClassInfo& SVector3Int::StaticClass() {
    static const auto info = Engine::StructClass<SVector3Int>("Zeph.SVector3Int", std::string(kGameLibrary))
                                 .Field<&SVector3Int::x>("x")
                                 .Field<&SVector3Int::y>("y")
                                 .Field<&SVector3Int::z>("z")
                                 .Build();
    return *info;
}

}  // namespace Zeph
