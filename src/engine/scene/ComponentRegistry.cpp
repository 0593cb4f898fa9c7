#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void ComponentRegistry::Add(Entry entry) {
    names_.insert_or_assign(entry.type, entry.name);
    std::string key = entry.name;
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::FindByType(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? nullptr : Find(it->second);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace Engine
