#pragma once
// The signature and header of a PNG file: all the headless engine reads of a texture, and the text
// chunks that carry a picture's import settings.

#include <cstdint>
#include <string>

namespace EngineTest {

inline std::string PngHeader(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

// A whole "tEXt" chunk, its checksum right, so that image decoders take it too.
inline std::string PngTextChunk(const std::string& keyword, const std::string& text) {
    const std::string body = "tEXt" + keyword + std::string(1, '\0') + text;
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : body) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    std::string chunk;
    for (uint32_t v : {static_cast<uint32_t>(body.size() - 4)})
        for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((v >> shift) & 0xFF);
    chunk += body;
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((crc >> shift) & 0xFF);
    return chunk;
}

// Where a chunk goes in a file that starts with the signature and the header.
inline constexpr size_t kAfterPngHeader = 8 + 25;

}  // namespace EngineTest
