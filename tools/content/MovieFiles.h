#pragma once
// Movie sources: "DataAsset/Movies/<folder>/<name>.json" holds one movie, the movie record with its
// operations, each naming its class by "$type". Each becomes the movie file
// "assets/DataAsset/Movies/<folder>/<name>.gmov". Unlike other sources, a member an operation leaves out
// takes the class's default, as an operation made in code would, and a left-out "type" is the family of
// the operation's class.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "SourceKind.h"
#include "engine/core/Result.h"

namespace ZephContent {

// The movie file the source describes.
Engine::Result<std::vector<uint8_t>> StoreMovie(const nlohmann::json& source);

Compiler MovieFiles();

}  // namespace ZephContent
