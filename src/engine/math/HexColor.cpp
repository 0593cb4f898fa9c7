/*
 * Converts between colour text and byte channels, two hex digits per channel in the order red,
 * green, blue, alpha. Parsing checks the length before it reads digit pairs, and bad text comes
 * back as an Error quoting the whole input. Formatting leaves alpha out unless asked, so a round
 * trip without it yields an opaque colour.
 */
#include "engine/math/HexColor.h"

#include <array>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Result<Color32> ParseHexColor(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    // An even length also guarantees that digits[i + 1] exists in the loop below.
    if (digits.size() != 6 && digits.size() != 8) {
        return Error{"colour text must have 6 or 8 hex digits: \"" + std::string(text) + "\""};
    }
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int high = HexDigit(digits[i]);
        int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return Error{"not a hex colour: \"" + std::string(text) + "\""};
        // "7F" becomes 7 * 16 + 15 = 127.
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::string FormatHexColor(Color32 color, bool withAlpha) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    auto append = [&](std::uint8_t v) {
        text += kDigits[v >> 4];
        text += kDigits[v & 15];
    };
    append(color.r);
    append(color.g);
    append(color.b);
    if (withAlpha) append(color.a);
    return text;
}

}  // namespace Engine
