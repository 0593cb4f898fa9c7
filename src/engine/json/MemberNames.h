#pragma once
// Display names of stored members for readable sources: "<id>k__BackingField" is "id",
// "Task+<IsHide>k__BackingField" is "IsHide".

#include <string_view>

#include "engine/reflect/ClassInfo.h"

namespace Engine::Json {

std::string_view DisplayName(std::string_view storedName);

// A serialised member by display name or stored name; null when the class has none.
const FlatMember* FindStoredMember(const ClassInfo& cls, std::string_view name);

}  // namespace Engine::Json
