#pragma once
// The digest a version file may give for its package: 32 hexadecimal digits for MD5, 64 for SHA-256,
// either case. An empty text asks for no check.

#include <cstdint>
#include <span>
#include <string_view>

namespace Zeph {

class PackageCheck {
public:
    static bool WellFormed(std::string_view check);
    // True for an empty check; false for one that is not well formed.
    static bool Matches(std::string_view check, std::span<const uint8_t> bytes);
};

}  // namespace Zeph
