#pragma once
// Task sources: "DataAsset/Tasks/<name>.json" holds the task record of a data set, the days keyed by
// their number. Each becomes the task file "assets/DataAsset/Tasks/<name>.gtsk". A member a record leaves
// out takes the class's default, as a record made in code would (a task starts hidden, a precondition
// names task -1), and a task needs no "$type": every task is a NormalTask.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "SourceKind.h"
#include "engine/core/Result.h"

namespace ZephContent {

// The task file the source describes.
Engine::Result<std::vector<uint8_t>> StoreTasks(const nlohmann::json& source);

Compiler TaskFiles();

}  // namespace ZephContent
