#include "engine/assets/Texture.h"

#include <cstring>

namespace Engine {

namespace {
uint32_t Be32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }
}  // namespace

Result<std::shared_ptr<Asset>> Texture::Decode(const std::string& path, std::vector<uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return Error{"not a PNG file"};
    const uint32_t width = Be32(bytes.data() + 16);
    const uint32_t height = Be32(bytes.data() + 20);
    if (width == 0 || height == 0 || width > (1u << 24) || height > (1u << 24)) return Error{"PNG file with an impossible size"};
    return std::shared_ptr<Asset>(std::make_shared<Texture>(path, std::move(bytes), static_cast<int>(width), static_cast<int>(height)));
}

}  // namespace Engine
