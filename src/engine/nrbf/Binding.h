#pragma once
// A class layout as a stream declares it (member names and types), and its binding to the C++ side:
// for each stream member, where its value goes. Bindings are made once per class record and reused by
// every instance that refers to that layout.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/nrbf/RecordTypes.h"
#include "engine/nrbf/TypeNames.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine::Nrbf {

struct StreamMember {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray members
};

enum class BindKind : uint8_t {
    Drop,        // parsed, nothing kept
    Instance,    // a record, structure or enumeration
    List,        // a list's header: items, count, version
    Dictionary,  // a dictionary's header: version, comparer, bucket count, entries
    HashSet,     // a hash set's header: version, comparer, bucket count, elements
    KeyValue,    // one dictionary entry
};

enum class MemberRole : uint8_t {
    Value,     // into the bound member
    Drop,      // parsed and ignored
    Items,     // the reference to a collection's array
    Count,     // the count or bucket count of a collection
    Comparer,  // a comparer object: parsed and ignored
};

struct MemberBinding {
    MemberRole role = MemberRole::Drop;
    const FlatMember* flat = nullptr;  // Instance members of records and structures
    const TypeDesc* type = nullptr;    // the value's type
    size_t offset = 0;                 // from the root (for flat members, once known)
};

struct Binding {
    const void* key = nullptr;  // the class or descriptor this binding was made for; null for Drop
    BindKind kind = BindKind::Drop;
    std::vector<MemberBinding> members;     // one per stream member
    std::vector<const FlatMember*> resets;  // members the stream does not carry, transients included
    // A member of one class always lies at the same distance from the instance's root, so the member
    // accessors run once per binding rather than once per instance.
    bool offsetsKnown = false;
    void LearnOffsets(void* root);
};

struct ClassMeta {
    std::string_view name;
    std::string_view library;  // empty for system classes
    bool system = false;
    bool typed = false;  // member types present
    std::vector<StreamMember> members;
    // Resolution and parsing happen on first use.
    bool resolved = false;
    const ClassInfo* cls = nullptr;
    bool parsed = false;
    std::optional<TypeName> parsedName;    // system classes; empty when malformed
    std::vector<const Binding*> bindings;  // one per class or descriptor it was bound to
};

// Bindings of a game class instance (record, structure or enumeration) and of the standard collection
// headers and dictionary entries (the descriptor of the collection).
Result<Binding> BindInstance(const ClassMeta& meta, const ClassInfo& cls);
Result<Binding> BindCollection(const ClassMeta& meta, const TypeDesc& collection, BindKind kind);
Binding BindDrop(const ClassMeta& meta);

}  // namespace Engine::Nrbf
