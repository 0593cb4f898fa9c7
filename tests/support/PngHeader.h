#pragma once
// The signature and header of a PNG file: all the headless engine reads of a texture.

#include <cstdint>
#include <string>

namespace EngineTest {

inline std::string PngHeader(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

}  // namespace EngineTest
