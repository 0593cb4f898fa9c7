// The text forms of MathUtil and its two input limiters.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "core/util/MathUtil.h"
#include "core/util/TextNumbers.h"

namespace Kestrel {
namespace {

// The first count parts of text read as numbers.
template <size_t count>
Engine::Result<std::array<float, count>> ReadParts(std::string_view text, char separator) {
    const auto parts = TextNumbers::Split(text, separator);
    // Too few parts is an error, while extra ones are ignored: "1,2,3" read for two values gives 1
    // and 2.
    if (parts.size() < count) return Engine::Error{fmt::format("{} parts expected: \"{}\"", count, text)};
    std::array<float, count> values{};
    for (size_t i = 0; i < count; ++i) {
        const auto value = TextNumbers::ParseFloat(parts[i]);
        if (!value) return Engine::Error{fmt::format("not a number: \"{}\"", parts[i])};
        values[i] = *value;
    }
    return values;
}

// The bytes of the UTF-8 sequence that starts with lead; a stray byte stands alone.
size_t SequenceLength(unsigned char lead) {
    // The top bits of the lead byte give the length: 0xE4 >> 4 is 0xE, hence three bytes.
    // Continuation bytes match none of the tests and count as one.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool IsIdeograph(std::string_view sequence) {
    if (sequence.size() != 3) return false;
    // Joins the 4 + 6 + 6 payload bits of a three-byte sequence: E4 B8 80 gives 0x4000 | 0xE00 | 0
    // = 0x4E00, the lowest value accepted. The masks also remove any sign extension of char.
    const char32_t c = (static_cast<char32_t>(sequence[0] & 0x0F) << 12) |
                       (static_cast<char32_t>(sequence[1] & 0x3F) << 6) |
                       static_cast<char32_t>(sequence[2] & 0x3F);
    return c >= 0x4E00 && c <= 0x9FA5;
}

}  // namespace

std::string MathUtil::ColorToString(const Engine::Color& c) {
    return fmt::format("({},{},{},{})", c.r, c.g, c.b, c.a);
}

// Reads what ColorToString writes. The first and last characters are dropped without a look at
// what they are, so "(1,0,0,1)" is parsed as "1,0,0,1".
Engine::Result<Engine::Color> MathUtil::StringToColor(std::string_view value) {
    // With fewer than two characters, size() - 2 below would wrap round.
    if (value.size() < 2) return Engine::Error{fmt::format("not a colour: \"{}\"", value)};
    auto parts = ReadParts<4>(value.substr(1, value.size() - 2), ',');
    if (!parts) return Engine::Error{parts.error()};
    return Engine::Color{(*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]};
}

std::string MathUtil::QuatToString(const Engine::Quaternion& q) {
    return fmt::format("{},{},{},{}", q.x, q.y, q.z, q.w);
}

// The order x, y, z, w must match QuatToString for a value to survive the round trip.
Engine::Result<Engine::Quaternion> MathUtil::ToQuaternion(std::string_view str) {
    auto parts = ReadParts<4>(str, ',');
    if (!parts) return Engine::Error{parts.error()};
    return Engine::Quaternion{(*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]};
}

std::string MathUtil::Vector2ToString(Engine::Vector2 vec) {
    return fmt::format("{},{}", vec.x, vec.y);
}

std::string MathUtil::Vector3ToString(const Engine::Vector3& vec) {
    return fmt::format("{},{},{}", vec.x, vec.y, vec.z);
}

Engine::Result<Engine::Vector2> MathUtil::ToVector2(std::string_view str, char separator) {
    auto parts = ReadParts<2>(str, separator);
    if (!parts) return Engine::Error{parts.error()};
    return Engine::Vector2{(*parts)[0], (*parts)[1]};
}

Engine::Result<Engine::Vector3> MathUtil::ToVector3(std::string_view str, char separator) {
    auto parts = ReadParts<3>(str, separator);
    if (!parts) return Engine::Error{parts.error()};
    return Engine::Vector3{(*parts)[0], (*parts)[1], (*parts)[2]};
}

// More lenient than ToVector3: parentheses are removed wherever they stand and outer spaces
// trimmed. Blank text or a wrong number of parts yields a default vector as a success; three parts
// of which one is not a number still give an error.
Engine::Result<Engine::Vector3> MathUtil::GetVec3ByString(std::string_view p_sVec3) {
    std::string bare;
    for (const char c : p_sVec3)
        if (c != '(' && c != ')') bare += c;
    const size_t first = bare.find_first_not_of(' ');
    if (first == std::string::npos) return Engine::Vector3{};
    const std::string_view trimmed =
        std::string_view(bare).substr(first, bare.find_last_not_of(' ') - first + 1);
    // ToVector3 would accept extra parts, so the exact count is checked here.
    if (TextNumbers::Split(trimmed, ',').size() != 3) return Engine::Vector3{};
    return ToVector3(trimmed);
}

// Keeps the leading digits and clamps them. With limits 1 and 99, "150x" becomes "99", "0" becomes
// "1" and "007" becomes "7"; text that starts with anything but a digit, a minus sign included,
// gives an empty string.
std::string MathUtil::LimitNumberString(std::string_view src, int32_t MinNum, int32_t MaxNum) {
    if (src.empty() || src == " ") return {};
    size_t digits = 0;
    while (digits < src.size() && src[digits] >= '0' && src[digits] <= '9') ++digits;
    if (digits == 0) return {};
    // Left as it is when the digits overflow: such a number is above any 32-bit limit.
    int64_t value = INT64_MAX;
    std::from_chars(src.data(), src.data() + digits, value);
    if (value < MinNum)
        value = MinNum;
    else if (value > MaxNum)
        value = MaxNum;
    return std::to_string(value);
}

// Counts an ideograph as 2 and any other sequence as 1, whatever its real byte length, so a limit
// of 4 keeps four letters or two ideographs. Sequences are copied whole, and one is taken as long
// as the count is still below the limit.
std::string MathUtil::LimitStringByByte(std::string_view src, int32_t MaxBytes) {
    if (src == " ") return {};
    std::string kept;
    int64_t count = 0;
    for (size_t at = 0; at < src.size() && count < MaxBytes;) {
        // A sequence cut off by the end of the text is clipped to the bytes left. The length is at
        // least 1, so the loop moves on.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(src[at])), src.size() - at);
        const std::string_view sequence = src.substr(at, length);
        count += IsIdeograph(sequence) ? 2 : 1;
        kept += sequence;
        at += length;
    }
    return kept;
}

}  // namespace Kestrel
