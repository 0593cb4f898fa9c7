#pragma once
// SHA-1 digests as lower-case hexadecimal text: bundle file names are the digests of request paths.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zeph {

class HashUtil {
public:
    // Of the text's UTF-8 bytes.
    static std::string Get(std::string_view text);
    static std::string Get(std::span<const uint8_t> bytes);
    // Two digits per byte, lower case; no bytes give an empty text.
    static std::string ToHexString(std::span<const uint8_t> bytes);
};

}  // namespace Zeph
