#pragma once
// Where asset bytes come from: a packaged folder, a bundle file. Sources are read from worker threads
// too, so Read must be thread-safe.

#include <cstdint>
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
};

}  // namespace Engine
