#pragma once
// Where asset bytes come from: a packaged folder, a bundle file. Sources are read from worker threads
// too, so Read must be thread-safe.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Engine {

class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool Contains(std::string_view path) const = 0;
    virtual Result<std::vector<uint8_t>> Read(std::string_view path) const = 0;
    virtual std::string Describe() const = 0;
    // Every asset path the source can hold, for a source that knows them up front and for good (a
    // bundle's entries): the asset manager finds such sources by path, and asks the others path by path.
    // Contains still decides, so the list may name what the source no longer holds.
    virtual std::optional<std::span<const std::string>> Paths() const { return std::nullopt; }
};

}  // namespace Engine
