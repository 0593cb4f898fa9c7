#pragma once
// Finds the records a value holds: through optionals, structures and collections, but not through other
// records, so callers walk a graph one record at a time without recursing into it.

#include <memory>

#include "engine/reflect/FunctionRef.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/TypeDesc.h"

namespace Engine {

enum class MemberSet { Serialized, All };

void ForEachHeldRecord(const TypeDesc& type, const void* value, MemberSet members,
                       FunctionRef<void(const std::shared_ptr<Record>&)> fn);

// The same for every member of a record.
void ForEachHeldRecord(const Record& record, MemberSet members, FunctionRef<void(const std::shared_ptr<Record>&)> fn);

}  // namespace Engine
