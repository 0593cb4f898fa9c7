/*
 * Translates between the value kinds of reflected fields and the primitive codes of the stream,
 * and gives the byte size of a stored primitive. The functions are stateless lookups that can be
 * called in any order. PrimitiveOf and KindOf undo each other for Bool through DateTime; for
 * anything else they answer None and nullopt. The writer feeds PrimitiveOf into FixedSize to learn
 * how many bytes to copy.
 */
#include "engine/nrbf/RecordTypes.h"

namespace Engine::Nrbf {

PrimitiveType PrimitiveOf(TypeKind kind) {
    switch (kind) {
        case TypeKind::Bool:
            return PrimitiveType::Boolean;
        case TypeKind::Char:
            return PrimitiveType::Char;
        case TypeKind::SByte:
            return PrimitiveType::SByte;
        case TypeKind::Byte:
            return PrimitiveType::Byte;
        case TypeKind::Int16:
            return PrimitiveType::Int16;
        case TypeKind::UInt16:
            return PrimitiveType::UInt16;
        case TypeKind::Int32:
            return PrimitiveType::Int32;
        case TypeKind::UInt32:
            return PrimitiveType::UInt32;
        case TypeKind::Int64:
            return PrimitiveType::Int64;
        case TypeKind::UInt64:
            return PrimitiveType::UInt64;
        case TypeKind::Single:
            return PrimitiveType::Single;
        case TypeKind::Double:
            return PrimitiveType::Double;
        case TypeKind::DateTime:
            return PrimitiveType::DateTime;
        // Strings, enumerations, structures and collections end here. FixedSize(None) is 0, so a
        // caller has to test the kind before it copies by size.
        default:
            return PrimitiveType::None;
    }
}

std::optional<TypeKind> KindOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return TypeKind::Bool;
        case PrimitiveType::Char:
            return TypeKind::Char;
        case PrimitiveType::SByte:
            return TypeKind::SByte;
        case PrimitiveType::Byte:
            return TypeKind::Byte;
        case PrimitiveType::Int16:
            return TypeKind::Int16;
        case PrimitiveType::UInt16:
            return TypeKind::UInt16;
        case PrimitiveType::Int32:
            return TypeKind::Int32;
        case PrimitiveType::UInt32:
            return TypeKind::UInt32;
        case PrimitiveType::Int64:
            return TypeKind::Int64;
        case PrimitiveType::UInt64:
            return TypeKind::UInt64;
        case PrimitiveType::Single:
            return TypeKind::Single;
        case PrimitiveType::Double:
            return TypeKind::Double;
        case PrimitiveType::DateTime:
            return TypeKind::DateTime;
        default:
            return std::nullopt;
    }
}

size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::DateTime:
        case PrimitiveType::TimeSpan:
            return 8;
        // Char lands here because it is stored as UTF-8 and its length depends on the character.
        // Read 0 as "no fixed size", not as "empty".
        default:
            return 0;
    }
}

bool IsKnownPrimitive(uint8_t code) {
    // Code 4 is a gap in PrimitiveType, so a bare range test would accept it. Null (17) and String
    // (18) pass although KindOf has no kind for them.
    return code >= 1 && code <= 18 && code != 4;
}

}  // namespace Engine::Nrbf
