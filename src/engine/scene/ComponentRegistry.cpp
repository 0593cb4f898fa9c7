/*
 * Stores component classes under their full names, with a second index by C++ type that points
 * into the same entries.
 */
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void ComponentRegistry::Add(Entry entry) {
    // Both keys are taken before the entry is moved into the map.
    const std::type_index type = entry.type;
    std::string key = entry.name;
    const auto at = entries_.insert_or_assign(std::move(key), std::move(entry)).first;
    byType_.insert_or_assign(type, &at->second);
}

const ComponentRegistry::Entry* ComponentRegistry::FindByType(std::type_index type) const {
    // Asked for every component of every copied object.
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::FindByShortName(std::string_view shortName) const {
    const Entry* found = nullptr;
    for (const auto& [name, entry] : entries_) {
        // A class named "UI.Button" matches "Button", and a name without a dot is compared whole.
        // A second match makes the short name ambiguous and gives null.
        const size_t dot = name.rfind('.');
        if (std::string_view(name).substr(dot == std::string::npos ? 0 : dot + 1) != shortName) continue;
        if (found) return nullptr;
        found = &entry;
    }
    return found;
}

}  // namespace Engine
