#pragma once
// A content source file parsed as JSON; the error is the reader's or the parser's own text.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace ZephContent {

Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace ZephContent
