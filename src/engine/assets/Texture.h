#pragma once
// A picture: its encoded bytes (decoded for drawing by the windowed backend) and its native size.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Result.h"

namespace Engine {

class Texture final : public Asset {
public:
    Texture(std::string path, std::vector<uint8_t> bytes, int width, int height)
        : Asset(std::move(path), AssetKind::Texture), bytes_(std::move(bytes)), width_(width), height_(height) {}

    // Reads the size from a PNG file's header.
    static Result<std::shared_ptr<Asset>> Decode(const std::string& path, std::vector<uint8_t> bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t MemorySize() const override { return sizeof(*this) + bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
    int width_;
    int height_;
};

}  // namespace Engine
