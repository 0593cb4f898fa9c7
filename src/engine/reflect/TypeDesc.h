#pragma once
// Type descriptors: what the serialiser, deep copy, JSON and template code need to know about a field's
// C++ type, reached through TypeOf<T>(). Kinds beyond the value kinds (object, component and asset
// references) are described by the headers that define those types.

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/FunctionRef.h"

namespace Engine {

class ClassInfo;
class Record;
class Object;
class Asset;

enum class TypeKind : uint8_t {
    Bool,
    Char,    // char16_t
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    DateTime,    // Engine::DateTime
    String,      // std::string (UTF-8); a stored null reads as empty
    Optional,    // std::optional<T>; a stored null is nullopt (nullable strings, nullable collections)
    Enum,        // enum with a 32-bit signed underlying type
    Struct,      // value record written inline
    Record,      // std::shared_ptr<T>, T a Record: shared, polymorphic, nullable
    Array,       // std::vector<T>
    List,        // Engine::List<T>
    Dictionary,  // Engine::Dictionary<K, V>
    HashSet,     // Engine::HashSet<T>
    ObjectRef,   // Engine::Ref<SceneObject> (templates only)
    ComponentRef,  // Engine::Ref<T>, T a component (templates only)
    AssetRef,    // std::shared_ptr<T>, T an Asset (templates only)
};

// Bool .. DateTime
constexpr bool IsPrimitive(TypeKind kind) { return kind <= TypeKind::DateTime; }
const char* TypeKindName(TypeKind kind);

class TypeDesc {
public:
    using ClassFn = const ClassInfo* (*)();
    TypeDesc(TypeKind kind, size_t size, size_t align, ClassFn cls = nullptr)
        : kind_(kind), size_(size), align_(align), class_(cls) {}
    virtual ~TypeDesc() = default;
    TypeDesc(const TypeDesc&) = delete;
    TypeDesc& operator=(const TypeDesc&) = delete;

    TypeKind Kind() const { return kind_; }
    size_t Size() const { return size_; }
    size_t Align() const { return align_; }
    // Enum, Struct: the type itself; Record: the declared class; ComponentRef: the component class when
    // it is reflected (may be null). Looked up on use, so a class may hold fields of its own type.
    const ClassInfo* Class() const { return class_ ? class_() : nullptr; }

    virtual void Construct(void* at) const = 0;  // value-initialised: zero, false, empty, null
    virtual void Destroy(void* at) const = 0;
    virtual void Reset(void* value) const = 0;  // back to the value-initialised state
    virtual void Copy(void* dst, const void* src) const = 0;  // plain assignment; shared pointers stay shared
    virtual void Move(void* dst, void* src) const = 0;  // move assignment; src is left valid but empty

private:
    TypeKind kind_;
    size_t size_;
    size_t align_;
    ClassFn class_;
};

class OptionalType : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    virtual const TypeDesc& Value() const = 0;
    virtual bool HasValue(const void* opt) const = 0;
    virtual void* Emplace(void* opt) const = 0;  // engages with a value-initialised value, returns it
    virtual const void* Get(const void* opt) const = 0;  // null when empty
};

class RecordType : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    // False for a back reference: the field points at a record that others own.
    virtual bool Owns() const = 0;
    virtual Record* Get(const void* field) const = 0;
    virtual std::shared_ptr<Record> GetShared(const void* field) const = 0;
    // False (and the field untouched) when the record is not of the declared class.
    virtual bool Set(void* field, std::shared_ptr<Record> record) const = 0;
};

// Array, List and HashSet.
class SequenceType : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    virtual const TypeDesc& Element() const = 0;
    virtual size_t Count(const void* seq) const = 0;
    virtual void Clear(void* seq) const = 0;
    // Array and List: indexed access.
    virtual void Resize(void* seq, size_t count) const = 0;
    virtual void* At(void* seq, size_t index) const = 0;
    virtual const void* At(const void* seq, size_t index) const = 0;
    // HashSet: insertion (the element is moved from); false for a duplicate. Enumeration order.
    virtual bool Insert(void* seq, void* element) const = 0;
    virtual void ForEach(const void* seq, FunctionRef<void(const void*)> fn) const = 0;
    // HashSet: bucket count (0 when never used) and change counter.
    virtual int32_t Capacity(const void* seq) const = 0;
    virtual int32_t Version(const void* seq) const = 0;
    // An array that its holders share by reference: the storage they share (null while there is none).
    // Null for the value sequences, of which every holder has its own.
    virtual const void* Shared(const void* /*seq*/) const { return nullptr; }
};

class DictionaryType : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    virtual const TypeDesc& Key() const = 0;
    virtual const TypeDesc& Value() const = 0;
    virtual size_t Count(const void* dict) const = 0;
    virtual void Clear(void* dict) const = 0;
    // Adds the key (moved from) and returns its value slot, or null when the key is already present.
    virtual void* Insert(void* dict, void* key) const = 0;
    virtual void ForEach(const void* dict, FunctionRef<void(const void* key, const void* value)> fn) const = 0;
    virtual int32_t HashSize(const void* dict) const = 0;
    virtual int32_t Version(const void* dict) const = 0;
};

// Object and component references of template fields.
class SceneRefType : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    virtual Object* Get(const void* field) const = 0;
    // False when the object is not of the field's type. Setting null clears the field.
    virtual bool Set(void* field, Object* target) const = 0;
    // Component references: the first component of the field's type on the given object, or null.
    virtual Object* FindOn(Object* sceneObject) const = 0;
};

class AssetRefType : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    virtual std::shared_ptr<Asset> Get(const void* field) const = 0;
    virtual bool Set(void* field, std::shared_ptr<Asset> asset) const = 0;
};

// Specialised for every supported field type; TypeOf<T>() is the one way to reach a descriptor.
template <class T, class Enable = void>
struct TypeDescFor;

template <class T>
const TypeDesc& TypeOf() {
    return TypeDescFor<T>::Get();
}

// Shared plumbing for the templated descriptors.
template <class T, class Base>
class TypedDesc : public Base {
public:
    explicit TypedDesc(TypeKind kind, TypeDesc::ClassFn cls = nullptr) : Base(kind, sizeof(T), alignof(T), cls) {}
    void Construct(void* at) const override { ::new (at) T{}; }
    void Destroy(void* at) const override { static_cast<T*>(at)->~T(); }
    void Reset(void* value) const override { *static_cast<T*>(value) = T{}; }
    void Copy(void* dst, const void* src) const override { *static_cast<T*>(dst) = *static_cast<const T*>(src); }
    void Move(void* dst, void* src) const override { *static_cast<T*>(dst) = std::move(*static_cast<T*>(src)); }
};

}  // namespace Engine
