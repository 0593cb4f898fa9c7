/*
 * Gives untyped code a way to inspect, fill and copy C++ values through void pointers. The
 * compiler picks a TypeDescFor specialisation from the exact C++ type, and its Get returns one
 * static descriptor, made on the first call and shared from then on. Optional, record, sequence
 * and dictionary descriptors cast the pointer they get without checking it, so a caller must pass
 * the address of exactly the described type. Descriptors of containers ask TypeOf for their inner
 * types when called instead of keeping them, which lets a type contain itself through a
 * collection.
 */
#pragma once
// Descriptors of the value kinds: primitives, strings, optionals, enumerations, structures, records and
// the collections. Include this where a class is declared.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Containers.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/TypeDesc.h"

namespace Engine {

namespace detail {

// Adds no behaviour to TypedDesc: a concrete type for kinds that need nothing beyond the common
// operations, built with the inherited constructors.
template <class T>
class PlainDesc final : public TypedDesc<T, TypeDesc> {
public:
    using TypedDesc<T, TypeDesc>::TypedDesc;
};

// Serves the kinds that are described by their kind alone, with no ClassInfo handed over.
template <class T, TypeKind K>
struct PrimitiveFor {
    // The static is initialised once even when several threads ask first, so callers may keep the
    // reference.
    static const TypeDesc& Get() {
        static const PlainDesc<T> desc(K);
        return desc;
    }
};

// The return type must be exactly const ClassInfo&; a StaticClass returning a pointer or a copy
// does not count.
template <class T>
concept HasStaticClass = requires {
    { T::StaticClass() } -> std::same_as<const ClassInfo&>;
};

// ReflectEnum is found by argument-dependent lookup, so the overload belongs in the enumeration's
// own namespace and must be declared before T is first tested here.
template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T v) {
    { ReflectEnum(v) } -> std::same_as<const ClassInfo&>;
};

}  // namespace detail

// Matching is by exact type, not by width: char16_t becomes Char while uint16_t becomes UInt16. A
// distinct type of equal size, such as long long where int64_t is long, matches none of these.
template <> struct TypeDescFor<bool> : detail::PrimitiveFor<bool, TypeKind::Bool> {};
template <> struct TypeDescFor<char16_t> : detail::PrimitiveFor<char16_t, TypeKind::Char> {};
template <> struct TypeDescFor<int8_t> : detail::PrimitiveFor<int8_t, TypeKind::SByte> {};
template <> struct TypeDescFor<uint8_t> : detail::PrimitiveFor<uint8_t, TypeKind::Byte> {};
template <> struct TypeDescFor<int16_t> : detail::PrimitiveFor<int16_t, TypeKind::Int16> {};
template <> struct TypeDescFor<uint16_t> : detail::PrimitiveFor<uint16_t, TypeKind::UInt16> {};
template <> struct TypeDescFor<int32_t> : detail::PrimitiveFor<int32_t, TypeKind::Int32> {};
template <> struct TypeDescFor<uint32_t> : detail::PrimitiveFor<uint32_t, TypeKind::UInt32> {};
template <> struct TypeDescFor<int64_t> : detail::PrimitiveFor<int64_t, TypeKind::Int64> {};
template <> struct TypeDescFor<uint64_t> : detail::PrimitiveFor<uint64_t, TypeKind::UInt64> {};
template <> struct TypeDescFor<float> : detail::PrimitiveFor<float, TypeKind::Single> {};
template <> struct TypeDescFor<double> : detail::PrimitiveFor<double, TypeKind::Double> {};
// A class in C++, yet described like a number: its kind is all that is passed on, so it shows no
// members.
template <> struct TypeDescFor<DateTime> : detail::PrimitiveFor<DateTime, TypeKind::DateTime> {};
template <> struct TypeDescFor<std::string> : detail::PrimitiveFor<std::string, TypeKind::String> {};

template <class T>
struct TypeDescFor<T, std::enable_if_t<detail::ReflectedEnum<T>>> {
    // Fails the build for a reflected enumeration with any other underlying type, such as one
    // declared with uint8_t.
    static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "stored enumerations are 32-bit signed");
    static const TypeDesc& Get() {
        // The class is passed as a function, so making the descriptor need not build the
        // ClassInfo. The T{} argument only selects the overload; its value carries no meaning.
        static const detail::PlainDesc<T> desc(TypeKind::Enum, []() -> const ClassInfo* { return &ReflectEnum(T{}); });
        return desc;
    }
};

// Structures held by value. Records are excluded because they are described through the pointers
// that hold them, and enumerations because they have their own specialisation.
template <class T>
struct TypeDescFor<T, std::enable_if_t<detail::HasStaticClass<T> && !std::is_base_of_v<Record, T> &&
                                       !std::is_enum_v<T>>> {
    static const TypeDesc& Get() {
        // Handed over as a function because StructClass links the other way, from class to
        // descriptor. With both links lazy, neither side has to be finished before the other can
        // be made.
        static const detail::PlainDesc<T> desc(TypeKind::Struct, []() -> const ClassInfo* { return &T::StaticClass(); });
        return desc;
    }
};

template <class T>
struct TypeDescFor<std::optional<T>> {
    class Desc final : public TypedDesc<std::optional<T>, OptionalType> {
    public:
        Desc() : TypedDesc<std::optional<T>, OptionalType>(TypeKind::Optional) {}
        const TypeDesc& Value() const override { return TypeOf<T>(); }
        bool HasValue(const void* o) const override { return static_cast<const std::optional<T>*>(o)->has_value(); }
        // Destroys any value already held and constructs a fresh one in its place. The returned
        // address is for the caller to fill.
        void* Emplace(void* o) const override { return &static_cast<std::optional<T>*>(o)->emplace(); }
        const void* Get(const void* o) const override {
            auto* opt = static_cast<const std::optional<T>*>(o);
            // Null for an empty optional, otherwise the address of the value inside it, which
            // lasts until the optional is reset or filled again.
            return opt->has_value() ? &**opt : nullptr;
        }
    };
    static const TypeDesc& Get() {
        static const Desc desc;
        return desc;
    }
};

namespace detail {

// Puts a record into a field of T, shared or weak: null clears it, a record of another class is refused.
template <class T, class Field>
bool SetRecord(Field& field, std::shared_ptr<Record> r) {
    // Handled before the cast, because a failed cast gives null too and the two must stay apart:
    // null on purpose succeeds, a wrong class does not.
    if (!r) {
        field.reset();
        return true;
    }
    auto typed = std::dynamic_pointer_cast<T>(std::move(r));
    // The field still holds its former record when the cast fails.
    if (!typed) return false;
    // Assignment from a shared pointer works for both field kinds; a weak field takes no ownership
    // from it.
    field = std::move(typed);
    return true;
}

}  // namespace detail

template <class T>
struct TypeDescFor<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    class Desc final : public TypedDesc<std::shared_ptr<T>, RecordType> {
    public:
        Desc() : TypedDesc<std::shared_ptr<T>, RecordType>(TypeKind::Record, &DeclaredClass) {}
        bool Owns() const override { return true; }
        Record* Get(const void* f) const override { return static_cast<const std::shared_ptr<T>*>(f)->get(); }
        // Adds an owner, unlike Get, whose raw pointer is good only while something else holds the
        // record.
        std::shared_ptr<Record> GetShared(const void* f) const override {
            return *static_cast<const std::shared_ptr<T>*>(f);
        }
        bool Set(void* f, std::shared_ptr<Record> r) const override {
            return detail::SetRecord<T>(*static_cast<std::shared_ptr<T>*>(f), std::move(r));
        }

    private:
        static const ClassInfo* DeclaredClass() {  // null: any record
            // Decided at compile time, so that Record::StaticClass is not required when the field
            // is declared as a pointer to Record itself.
            if constexpr (std::is_same_v<T, Record>) return nullptr;
            else return &T::StaticClass();
        }
    };
    static const TypeDesc& Get() {
        static const Desc desc;
        return desc;
    }
};

// A back reference: stored like any record field, held without ownership so that a graph pointing back
// at its owners still frees itself. Read, it points at the record while others keep that alive.
template <class T>
struct TypeDescFor<std::weak_ptr<T>, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    // A back reference shows in no owner count: its target class must say that it may be held so.
    static_assert(BackReferencedClass<T>, "the target class declares kBackReferenced");
    class Desc final : public TypedDesc<std::weak_ptr<T>, RecordType> {
    public:
        Desc() : TypedDesc<std::weak_ptr<T>, RecordType>(TypeKind::Record, &DeclaredClass) {}
        bool Owns() const override { return false; }
        // Alive while its owners are.
        Record* Get(const void* f) const override { return GetShared(f).get(); }
        // Empty once the last owner is gone. Get goes through here and drops the lock on return,
        // so code that needs the record to stay alive while it works should keep this pointer
        // instead.
        std::shared_ptr<Record> GetShared(const void* f) const override {
            return static_cast<const std::weak_ptr<T>*>(f)->lock();
        }
        bool Set(void* f, std::shared_ptr<Record> r) const override {
            return detail::SetRecord<T>(*static_cast<std::weak_ptr<T>*>(f), std::move(r));
        }

    private:
        static const ClassInfo* DeclaredClass() { return &T::StaticClass(); }
    };
    static const TypeDesc& Get() {
        static const Desc desc;
        return desc;
    }
};

namespace detail {

// One implementation for containers with positions; vector and List differ only in the kind they
// pass as K.
template <class C, TypeKind K>
class IndexedDesc final : public TypedDesc<C, SequenceType> {
public:
    using E = typename C::value_type;
    IndexedDesc() : TypedDesc<C, SequenceType>(K) {}
    const TypeDesc& Element() const override { return TypeOf<E>(); }
    size_t Count(const void* s) const override { return static_cast<const C*>(s)->size(); }
    void Clear(void* s) const override { static_cast<C*>(s)->clear(); }
    void Resize(void* s, size_t n) const override { static_cast<C*>(s)->resize(n); }
    // The index must be below Count, since a vector does not check it. The address goes stale when
    // the container grows or is cleared.
    void* At(void* s, size_t i) const override { return &(*static_cast<C*>(s))[i]; }
    const void* At(const void* s, size_t i) const override { return &(*static_cast<const C*>(s))[i]; }
    // Moves the element out of e, leaving it for the caller to destroy. Duplicates are welcome in
    // a sequence, hence the constant true.
    bool Insert(void* s, void* e) const override {
        static_cast<C*>(s)->push_back(std::move(*static_cast<E*>(e)));
        return true;
    }
    void ForEach(const void* s, FunctionRef<void(const void*)> fn) const override {
        for (const auto& e : *static_cast<const C*>(s)) fn(&e);
    }
    // Both this and Version are taken from the element count: a list of three reports 3 for each,
    // whatever storage it has reserved.
    int32_t Capacity(const void* s) const override { return static_cast<int32_t>(Count(s)); }
    int32_t Version(const void* s) const override { return static_cast<int32_t>(Count(s)); }
};

}  // namespace detail

template <class T>
struct TypeDescFor<std::vector<T>> {
    static const TypeDesc& Get() {
        static const detail::IndexedDesc<std::vector<T>, TypeKind::Array> desc;
        return desc;
    }
};

template <class T>
struct TypeDescFor<List<T>> {
    static const TypeDesc& Get() {
        static const detail::IndexedDesc<List<T>, TypeKind::List> desc;
        return desc;
    }
};

template <class T, class H>
struct TypeDescFor<HashSet<T, H>> {
    using C = HashSet<T, H>;
    // A set has no positions, so Resize does nothing and At gives null. Code filling one must go
    // through Insert, and code reading one through ForEach.
    class Desc final : public TypedDesc<C, SequenceType> {
    public:
        Desc() : TypedDesc<C, SequenceType>(TypeKind::HashSet) {}
        const TypeDesc& Element() const override { return TypeOf<T>(); }
        size_t Count(const void* s) const override { return static_cast<const C*>(s)->Count(); }
        void Clear(void* s) const override { static_cast<C*>(s)->Clear(); }
        void Resize(void*, size_t) const override {}
        void* At(void*, size_t) const override { return nullptr; }
        const void* At(const void*, size_t) const override { return nullptr; }
        // The element is moved from, so it must be complete beforehand; the result is what Add
        // reports.
        bool Insert(void* s, void* e) const override { return static_cast<C*>(s)->Add(std::move(*static_cast<T*>(e))); }
        void ForEach(const void* s, FunctionRef<void(const void*)> fn) const override {
            static_cast<const C*>(s)->ForEach([&](const T& v) { fn(&v); });
        }
        int32_t Capacity(const void* s) const override { return static_cast<const C*>(s)->Capacity(); }
        int32_t Version(const void* s) const override { return static_cast<const C*>(s)->Version(); }
    };
    static const TypeDesc& Get() {
        static const Desc desc;
        return desc;
    }
};

template <class K, class V, class H>
struct TypeDescFor<Dictionary<K, V, H>> {
    using C = Dictionary<K, V, H>;
    class Desc final : public TypedDesc<C, DictionaryType> {
    public:
        Desc() : TypedDesc<C, DictionaryType>(TypeKind::Dictionary) {}
        const TypeDesc& Key() const override { return TypeOf<K>(); }
        const TypeDesc& Value() const override { return TypeOf<V>(); }
        size_t Count(const void* d) const override { return static_cast<const C*>(d)->Count(); }
        void Clear(void* d) const override { static_cast<C*>(d)->Clear(); }
        // Adds the key and returns the address of its value for the caller to fill. A key already
        // present gives null and keeps its value: inserting 1, 2, 1 yields two slots, then null.
        void* Insert(void* d, void* k) const override {
            auto& dict = *static_cast<C*>(d);
            K& key = *static_cast<K*>(k);
            if (dict.ContainsKey(key)) return nullptr;
            return &dict[key];
        }
        void ForEach(const void* d, FunctionRef<void(const void*, const void*)> fn) const override {
            static_cast<const C*>(d)->ForEach([&](const K& k, const V& v) { fn(&k, &v); });
        }
        int32_t HashSize(const void* d) const override { return static_cast<const C*>(d)->HashSize(); }
        int32_t Version(const void* d) const override { return static_cast<const C*>(d)->Version(); }
    };
    static const TypeDesc& Get() {
        static const Desc desc;
        return desc;
    }
};

// Starts the description of a structure; the caller chains its fields and ends with Build.
template <class T>
ClassBuilder<T, T> StructClass(std::string name, std::string library) {
    ClassBuilder<T, T> b(std::move(name), std::move(library), ClassKind::Struct);
    // Links the class back to its value descriptor, again through a function, so that nothing is
    // looked up while the class is still being described.
    b.Value([]() -> const TypeDesc& { return TypeOf<T>(); });
    return b;
}

}  // namespace Engine
