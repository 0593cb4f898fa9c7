#pragma once
// The closed set of classes a reader may build. Anything a stream names outside it is a format error.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/reflect/ClassInfo.h"

namespace Engine {

class ClassRegistry {
public:
    void Add(const ClassInfo& info);
    template <class T>
    void Add() {
        Add(T::StaticClass());
    }
    // Every class of another registry.
    void Add(const ClassRegistry& other);

    // Resolution by library and class name, as stored.
    const ClassInfo* Find(std::string_view library, std::string_view name) const;
    // Resolution by class name alone (the table loader's binder).
    const ClassInfo* FindByName(std::string_view name) const;

private:
    std::unordered_map<std::string, const ClassInfo*> byFullName_;  // library + '\n' + name
    std::unordered_map<std::string_view, const ClassInfo*> byName_;
};

}  // namespace Engine
