#pragma once
// Writes an object graph of reflected records in the layout a standard object-graph serialiser produces:
// one library record per library, class records with member names and types, each instance once and
// referred to by id, each distinct string once.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"

namespace Engine::Nrbf {

// Fails for fields the format cannot express (object, component and asset references). When classesMet
// is given, every record, structure and enumeration class written is added to it.
Result<std::vector<uint8_t>> WriteObject(const Record& root, ClassRegistry* classesMet = nullptr);

// The root is an object array; null elements are written as nulls.
Result<std::vector<uint8_t>> WriteObjectArray(const std::vector<std::shared_ptr<Record>>& elements,
                                              ClassRegistry* classesMet = nullptr);

}  // namespace Engine::Nrbf
