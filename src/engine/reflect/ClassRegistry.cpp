/*
 * Indexes class declarations by library plus name and by name alone. It stores pointers and views
 * into each ClassInfo, which must outlive the registry. The first class added under a key stays,
 * so FindByName ignores later namesakes from other libraries.
 */
#include "engine/reflect/ClassRegistry.h"

namespace Engine {

namespace {
std::string Key(std::string_view library, std::string_view name) {
    std::string k;
    k.reserve(library.size() + name.size() + 1);
    // The separator keeps "ab" + "c" distinct from "a" + "bc".
    k.append(library).push_back('\n');
    k.append(name);
    return k;
}
}  // namespace

void ClassRegistry::Add(const ClassInfo& info) {
    byFullName_.emplace(Key(info.Library(), info.Name()), &info);
    byName_.emplace(info.Name(), &info);
}

void ClassRegistry::Add(const ClassRegistry& other) {
    for (const auto& [key, info] : other.byFullName_) Add(*info);
}

const ClassInfo* ClassRegistry::Find(std::string_view library, std::string_view name) const {
    auto it = byFullName_.find(Key(library, name));
    return it == byFullName_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::FindByName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace Engine
