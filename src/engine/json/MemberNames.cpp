/*
 * Shortens stored member names for display and finds a class's serialised member by either form;
 * the first match wins.
 */
#include "engine/json/MemberNames.h"

namespace Engine::Json {

std::string_view DisplayName(std::string_view stored) {
    if (const auto plus = stored.find('+'); plus != std::string_view::npos) stored = stored.substr(plus + 1);
    constexpr std::string_view kSuffix = ">k__BackingField";
    // The size test leaves at least one character: "<id>k__BackingField" has 19, less 16 and 1 is
    // 2.
    if (stored.size() > kSuffix.size() + 1 && stored.front() == '<' && stored.ends_with(kSuffix))
        return stored.substr(1, stored.size() - kSuffix.size() - 1);
    return stored;
}

const FlatMember* FindStoredMember(const ClassInfo& cls, std::string_view name) {
    for (const FlatMember* m : cls.Serialized())
        if (m->storedName == name || DisplayName(m->storedName) == name) return m;
    return nullptr;
}

}  // namespace Engine::Json
