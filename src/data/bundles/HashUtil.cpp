#include "data/bundles/HashUtil.h"

#include <openssl/evp.h>

namespace Zeph {

std::string HashUtil::Get(std::string_view text) {
    return Get(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string HashUtil::Get(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The default provider always has SHA-1; without it no bundle name could match, so the empty text
    // is as good as any.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1) return {};
    return ToHexString(std::span<const uint8_t>(digest, length));
}

std::string HashUtil::ToHexString(std::span<const uint8_t> bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

}  // namespace Zeph
