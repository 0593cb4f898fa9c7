/*
 * Checks a package's bytes against a hexadecimal digest, whose length selects the algorithm.
 */
#include "data/bundles/PackageCheck.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace Zeph {

bool PackageCheck::WellFormed(std::string_view check) {
    return check.empty() ||
           ((check.size() == 32 || check.size() == 64) &&
            std::all_of(check.begin(), check.end(), [](unsigned char c) { return std::isxdigit(c); }));
}

bool PackageCheck::Matches(std::string_view check, std::span<const uint8_t> bytes) {
    if (check.empty()) return true;
    // Past this point the text has exactly 32 or 64 digits, so the choice below has two cases and
    // the indexing stays in range.
    if (!WellFormed(check)) return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const EVP_MD* kind = check.size() == 32 ? EVP_md5() : EVP_sha256();
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr) != 1) return false;
    // Two digits per byte: MD5's 16 bytes need 32 characters, SHA-256's 32 bytes need 64.
    if (length * 2 != check.size()) return false;
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned int i = 0; i < length; ++i) {
        // Digest byte 0xA7 is compared as 'a' then '7', so "A7" and "a7" both match.
        const auto high = static_cast<char>(std::tolower(static_cast<unsigned char>(check[2 * i])));
        const auto low = static_cast<char>(std::tolower(static_cast<unsigned char>(check[2 * i + 1])));
        if (high != kHex[digest[i] >> 4] || low != kHex[digest[i] & 15]) return false;
    }
    return true;
}

}  // namespace Zeph
