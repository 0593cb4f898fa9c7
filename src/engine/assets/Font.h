#pragma once
// A dynamic font: the TrueType or OpenType file's bytes, drawn by the windowed backend, and the family
// name its naming table gives (empty when it has none).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Result.h"

namespace Engine {

class Font final : public Asset {
public:
    Font(std::string path, std::vector<uint8_t> bytes, std::string family)
        : Asset(std::move(path), AssetKind::Font), bytes_(std::move(bytes)), family_(std::move(family)) {}

    // TrueType, OpenType and font collections (whose first face names the family).
    static Result<std::shared_ptr<Asset>> Decode(const std::string& path, std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    const std::string& Family() const { return family_; }
    size_t MemorySize() const override { return sizeof(*this) + bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
    std::string family_;
};

}  // namespace Engine
