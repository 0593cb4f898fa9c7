#pragma once
// A content source file parsed as JSON, within the nesting every JSON file keeps to; the error does not
// name the file, which the caller adds.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace ZephContent {

Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace ZephContent
