#pragma once
// Deep copies of record graphs through the stored form, so a copy holds exactly what a file would.

#include <memory>

#include "engine/core/Result.h"
#include "engine/reflect/Record.h"

namespace Engine::Nrbf {

// Writes the graph and reads it back through a registry of the classes met while writing. Shared records
// stay shared in the copy; members that are not serialised come back empty.
Result<std::shared_ptr<Record>> DepthClone(const Record& root);

}  // namespace Engine::Nrbf
