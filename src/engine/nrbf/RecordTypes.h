#pragma once
// The codes of the binary object-graph format: record kinds, member binary types, primitive types.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/reflect/TypeDesc.h"

namespace Engine::Nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The stored primitive of a primitive value kind (Bool .. DateTime).
PrimitiveType PrimitiveOf(TypeKind kind);
// The value kind a stored primitive reads into; nullopt for the ones no field can hold (Decimal, TimeSpan,
// Null, String) and for unknown codes.
std::optional<TypeKind> KindOf(PrimitiveType type);
// Fixed byte size of a stored primitive; 0 for the variable-length ones (Char, Decimal, String) and unknown
// codes.
size_t FixedSize(PrimitiveType type);
bool IsKnownPrimitive(uint8_t code);

}  // namespace Engine::Nrbf
