/*
 * Reads a picture's size and sampling mode from its PNG chunks and leaves the pixels encoded.
 * Decode checks the fixed header first, because ReadFilter counts on a file longer than the 8-byte
 * signature it skips.
 */
#include "engine/assets/Texture.h"

#include <cstring>
#include <string_view>

namespace Engine {

namespace {

uint32_t Be32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }

constexpr std::string_view kFilterKeyword = "filterMode";

// The first "filterMode" text chunk decides; a chunk that runs past the file's end ends the search, so a
// damaged file reads as one without the setting.
FilterMode ReadFilter(const std::vector<uint8_t>& png) {
    constexpr size_t kChunkHeader = 8, kChunkCrc = 4;
    for (size_t at = 8; png.size() - at >= kChunkHeader + kChunkCrc;) {
        const size_t length = Be32(png.data() + at);
        const uint8_t* kind = png.data() + at + 4;
        const size_t body = at + kChunkHeader;
        // The loop condition keeps this subtraction from wrapping, and this check in turn keeps
        // the next chunk's start within the file, so png.size() - at cannot wrap either.
        if (length > png.size() - body - kChunkCrc) break;
        if (std::memcmp(kind, "IEND", 4) == 0) break;
        if (std::memcmp(kind, "tEXt", 4) == 0) {
            const std::string_view text(reinterpret_cast<const char*>(png.data() + body), length);
            // The keyword ends at a zero byte and the value fills the rest of the chunk, so the
            // match with "Point" is exact, capitals included.
            const size_t nul = text.find('\0');
            if (nul != std::string_view::npos && text.substr(0, nul) == kFilterKeyword)
                return text.substr(nul + 1) == "Point" ? FilterMode::Point : FilterMode::Bilinear;
        }
        // A 13-byte IHDR at 8 has its body at 16, so the next chunk starts at 16 + 13 + 4 = 33.
        at = body + length + kChunkCrc;
    }
    return FilterMode::Bilinear;
}

}  // namespace

Result<std::shared_ptr<Asset>> Texture::Decode(const std::string& path, std::vector<uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return Error{"not a PNG file"};
    const uint32_t width = Be32(bytes.data() + 16);
    const uint32_t height = Be32(bytes.data() + 20);
    // The upper limit of 16777216 also keeps both casts to int below in range.
    if (width == 0 || height == 0 || width > (1u << 24) || height > (1u << 24)) return Error{"PNG file with an impossible size"};
    // Has to run before the bytes are moved into the texture.
    const FilterMode filter = ReadFilter(bytes);
    return std::shared_ptr<Asset>(std::make_shared<Texture>(path, std::move(bytes), static_cast<int>(width),
                                                            static_cast<int>(height), filter));
}

}  // namespace Engine
