#pragma once
// The one parser of JSON files (templates, scene files, preferences, content sources). Nesting is
// measured before parsing, so no recursive walk over what a file holds (copies, dumps, validation,
// reflected reads) can run out of stack on a damaged or hostile file.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace Engine::Json {

// Deepest nesting of arrays and objects in a file, and of reflected values read or written. Real files
// nest a handful of levels; a template takes two per level of children, so this still leaves room for
// trees far deeper than any scene needs, while every recursion stays a small part of a thread's stack.
inline constexpr int kMaxDepth = 512;

// The document in text, or why it cannot be read (without the file's name, which the caller knows).
Result<nlohmann::json> ParseDocument(std::string_view text);
// The same, for files whose top level must be an object.
Result<nlohmann::json> ParseObject(std::string_view text);

}  // namespace Engine::Json
