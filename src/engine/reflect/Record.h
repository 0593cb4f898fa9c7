#pragma once
// Records: the data classes of files, tables and saves. Held by std::shared_ptr so that objects shared
// in a stored graph stay shared in memory.

#include <memory>

#include "engine/reflect/ClassInfo.h"

namespace Engine {

class Record {
public:
    virtual ~Record() = default;
    virtual const ClassInfo& GetClassInfo() const = 0;
};

// Supplies GetClassInfo from the derived class's static declaration:
//   class MapData : public Engine::RecordOf<MapData> { public: static const ClassInfo& StaticClass(); ... };
template <class Derived, class Base = Record>
class RecordOf : public Base {
public:
    using Base::Base;
    const ClassInfo& GetClassInfo() const override { return Derived::StaticClass(); }
};

// Starts the declaration of a record class; finish with .Build().
template <class T>
ClassBuilder<T, Record> RecordClass(std::string name, std::string library) {
    ClassBuilder<T, Record> b(std::move(name), std::move(library), ClassKind::Record);
    if constexpr (!std::is_abstract_v<T>)
        b.Factory([]() -> std::shared_ptr<Record> { return std::make_shared<T>(); });
    return b;
}

// Starts the declaration of a structure (written inline, held by value).
template <class T>
ClassBuilder<T, T> StructClass(std::string name, std::string library);

// An enumeration's declaration: its stored name and library, no members.
std::unique_ptr<const ClassInfo> EnumClass(std::string name, std::string library);

}  // namespace Engine
