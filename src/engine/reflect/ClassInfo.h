#pragma once
// Class declarations: the one description of a record, structure, enumeration or component class that
// binary reading and writing, deep copies, JSON and template fields all work from.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeDesc.h"

namespace Engine {

enum class ClassKind : uint8_t { Record, Struct, Enum, Component };

struct MemberInfo {
    std::string name;  // stored name in the declaring class ("<id>k__BackingField")
    const TypeDesc* type = nullptr;
    void* (*address)(void* self) = nullptr;  // self: the declaring class's subobject
    bool serialized = true;   // false: never written, comes back empty from reads and copies
    bool privateInBase = false;  // stored by derived classes as "<declaring short name>+<name>"
};

class ClassInfo;

// A member as an instance of a class carries it: the stored name as this class writes it, and how to
// reach it from the instance's root (Record*, Component* or the structure's own address).
struct FlatMember {
    std::string storedName;
    const MemberInfo* member = nullptr;
    const ClassInfo* owner = nullptr;
    void* Address(void* root) const;
    const void* Address(const void* root) const { return Address(const_cast<void*>(root)); }
};

// How a copy takes one member of an instance: where it sits from the instance's root, and what copying
// it takes.
struct MemberCopy {
    enum class Way : uint8_t {
        Assign,  // serialised, and plain assignment copies it (see IsPlainValue)
        Deep,    // serialised, copied member by member: records, collections, references, optionals
        Reset,   // not serialised: a copy holds it value-initialised
    };
    const FlatMember* member = nullptr;
    std::ptrdiff_t offset = 0;
    Way way = Way::Deep;
};

class ClassInfo {
public:
    ClassInfo(std::string name, std::string library, ClassKind kind);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& Name() const { return name_; }        // "Zeph.MapData", "AchievementTable"
    const std::string& Library() const { return library_; }  // full library name; empty for system classes
    std::string_view ShortName() const;                      // after the last '.'
    ClassKind Kind() const { return kind_; }
    const ClassInfo* Base() const { return base_; }
    bool IsA(const ClassInfo& other) const;  // the same class or derived from it
    // Instances may be held by back references (std::weak_ptr fields), which no owner count shows.
    bool BackReferenced() const { return backReferenced_; }

    const std::vector<MemberInfo>& OwnMembers() const { return members_; }
    // Every member of an instance: own members first, then the bases' (serialised and transient).
    const std::vector<FlatMember>& Members() const { return flat_; }
    // Serialised members only, in the same order.
    const std::vector<const FlatMember*>& Serialized() const { return serialized_; }
    const FlatMember* FindMember(std::string_view storedName) const;

    // Record classes: a new instance with every member value-initialised.
    std::shared_ptr<Record> NewRecord() const { return newRecord_ ? newRecord_() : nullptr; }
    // Structures: the descriptor of the value.
    const TypeDesc* ValueType() const { return valueType_ ? &valueType_() : nullptr; }
    // The subobject of this class inside an instance's root (see FlatMember).
    void* Upcast(void* root) const { return upcast_(root); }

    // Value-initialises every member (what a read gives a member the stream does not carry).
    void ResetMembers(void* root) const;

    // Structures: every member is serialised and a plain value, so assigning one is copying it.
    bool PlainStruct() const;
    // Every member, in Members() order, as a copy takes it. Worked out at the first call, its places
    // measured on `root` (an instance); with no virtual bases they hold for every instance.
    const std::vector<MemberCopy>& CopyPlan(const void* root) const;

private:
    template <class T, class Root>
    friend class ClassBuilder;
    void Finish();

    std::string name_;
    std::string library_;
    ClassKind kind_;
    const ClassInfo* base_ = nullptr;
    bool backReferenced_ = false;
    std::vector<MemberInfo> members_;
    std::vector<FlatMember> flat_;
    std::vector<const FlatMember*> serialized_;
    std::unordered_map<std::string_view, const FlatMember*> byName_;
    std::shared_ptr<Record> (*newRecord_)() = nullptr;
    void* (*upcast_)(void* root) = nullptr;
    const TypeDesc& (*valueType_)() = nullptr;
    // Copies ask for these for every value they copy; a structure's answer needs its members' answers.
    // The flags are read first: a call_once that has run still costs a call per member copied.
    mutable std::atomic<bool> plainKnown_{false};
    mutable std::once_flag plainOnce_;
    mutable bool plainStruct_ = false;
    mutable std::atomic<bool> planKnown_{false};
    mutable std::once_flag planOnce_;
    mutable std::vector<MemberCopy> copyPlan_;
};

// A stored value, or a structure of them with nothing left out of its stored form: assigning it is the
// same as copying it member by member, and much cheaper.
bool IsPlainValue(const TypeDesc& type);

// Traits of a pointer to data member.
template <class M>
struct MemberPointerTraits;
template <class C, class F>
struct MemberPointerTraits<F C::*> {
    using Class = C;
    using Field = F;
};

// A record class whose instances back references may point at declares, and its subclasses inherit:
//   static constexpr bool kBackReferenced = true;
template <class T>
concept BackReferencedClass = requires {
    requires T::kBackReferenced;
};

// Builds a ClassInfo. Root is the type instances are reached through: Record for records, Component for
// components, the structure itself for structures.
template <class T, class Root = T>
class ClassBuilder {
public:
    ClassBuilder(std::string name, std::string library, ClassKind kind)
        : info_(new ClassInfo(std::move(name), std::move(library), kind)) {
        info_->upcast_ = [](void* root) -> void* { return static_cast<T*>(static_cast<Root*>(root)); };
        info_->backReferenced_ = BackReferencedClass<T>;
    }

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_->base_ = &B::StaticClass();
        return *this;
    }
    template <auto M>
    ClassBuilder& Field(std::string storedName) {
        return Add<M>(std::move(storedName), true, false);
    }
    // A private field that derived classes store under the declaring class's name.
    template <auto M>
    ClassBuilder& PrivateField(std::string storedName) {
        return Add<M>(std::move(storedName), true, true);
    }
    // Not serialised: never written; reads and deep copies leave it empty.
    template <auto M>
    ClassBuilder& Transient(std::string name) {
        return Add<M>(std::move(name), false, false);
    }
    ClassBuilder& Factory(std::shared_ptr<Record> (*make)()) {
        info_->newRecord_ = make;
        return *this;
    }
    ClassBuilder& Value(const TypeDesc& (*valueType)()) {
        info_->valueType_ = valueType;
        return *this;
    }

    std::unique_ptr<const ClassInfo> Build() {
        info_->Finish();
        return std::unique_ptr<const ClassInfo>(info_.release());
    }

private:
    template <auto M>
    ClassBuilder& Add(std::string storedName, bool serialized, bool privateInBase) {
        using Traits = MemberPointerTraits<decltype(M)>;
        static_assert(std::is_same_v<typename Traits::Class, T> || std::is_base_of_v<typename Traits::Class, T>);
        MemberInfo m;
        m.name = std::move(storedName);
        m.type = &TypeOf<typename Traits::Field>();
        m.address = [](void* self) -> void* { return &(static_cast<T*>(self)->*M); };
        m.serialized = serialized;
        m.privateInBase = privateInBase;
        info_->members_.push_back(std::move(m));
        return *this;
    }

    std::unique_ptr<ClassInfo> info_;
};

}  // namespace Engine
