#pragma once
// A picture: its encoded bytes (decoded for drawing by the windowed backend), its native size, and how
// it is sampled when drawn larger or smaller than that size. The sampling is the picture's own import
// setting: a PNG text chunk with the keyword "filterMode" and the value "Point" keeps every texel a sharp
// square (pixel art); without one, or with any other value, the picture is filtered smoothly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Result.h"

namespace Engine {

enum class FilterMode : uint8_t { Bilinear, Point };

class Texture final : public Asset {
public:
    Texture(std::string path, std::vector<uint8_t> bytes, int width, int height,
            FilterMode filter = FilterMode::Bilinear)
        : Asset(std::move(path), AssetKind::Texture), bytes_(std::move(bytes)), width_(width), height_(height),
          filter_(filter) {}

    // Reads the size and the import setting from a PNG file's chunks.
    static Result<std::shared_ptr<Asset>> Decode(const std::string& path, std::vector<uint8_t> bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    FilterMode Filter() const { return filter_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t MemorySize() const override { return sizeof(*this) + bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
    int width_;
    int height_;
    FilterMode filter_;
};

}  // namespace Engine
