#pragma once
// Table sources: "Tables/<type name>.json" holds the rows of one table, an array of objects keyed by the
// rows' member names ("id", "text", ...). Each becomes that table's file, an object array of its records,
// staged for the bundles as "Config/ConfigData/<type name>.bytes".

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "SourceKind.h"
#include "engine/core/Result.h"
#include "engine/reflect/ClassInfo.h"

namespace ZephContent {

// The table file holding the rows, in their order.
Engine::Result<std::vector<uint8_t>> StoreTable(const Engine::ClassInfo& table, nlohmann::json rows);

Compiler TableFiles();

}  // namespace ZephContent
