/*
 * Writes a DateTime as text and reads it back. The calendar fields go down to whole seconds, so
 * both directions handle the fraction apart, in ticks. Parsing moves one position through the text
 * from left to right and gives nullopt when a part does not match or is out of range.
 */
#include "engine/json/JsonDateTime.h"

#include <fmt/format.h>

namespace Engine::Json {

std::string FormatDateTime(const DateTime& value) {
    const DateTime::Fields f = value.Split();
    const int64_t fraction = value.ticks % DateTime::kTicksPerSecond;
    const char* kind = value.kind == DateTimeKind::Utc ? "Z" : value.kind == DateTimeKind::Local ? "L" : "";
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", f.year, f.month, f.day, f.hour,
                       f.minute, f.second, fraction, kind);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    size_t pos = 0;
    // Takes exactly this many digits, with no sign or space, and moves pos only on success.
    auto number = [&](size_t digits, int& out) {
        if (pos + digits > text.size()) return false;
        out = 0;
        for (size_t i = 0; i < digits; ++i) {
            const char c = text[pos + i];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        pos += digits;
        return true;
    };
    auto expect = [&](char c) { return pos < text.size() && text[pos++] == c; };
    DateTime::Fields f{};
    if (!number(4, f.year) || !expect('-') || !number(2, f.month) || !expect('-') || !number(2, f.day) ||
        !expect('T') || !number(2, f.hour) || !expect(':') || !number(2, f.minute) || !expect(':') ||
        !number(2, f.second))
        return std::nullopt;
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 ||
        f.minute > 59 || f.second > 59)
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int64_t scale = DateTime::kTicksPerSecond;
        const size_t start = pos;
        // Each digit is worth a tenth of the one before, so .25 adds 2/10 and 5/100 of a second's
        // ticks. An eighth digit is left unread and fails the end check below.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 7) {
            scale /= 10;
            fraction += (text[pos++] - '0') * scale;
        }
        if (pos == start) return std::nullopt;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size() && text[pos] == 'Z')
        kind = DateTimeKind::Utc, ++pos;
    else if (pos < text.size() && text[pos] == 'L')
        kind = DateTimeKind::Local, ++pos;
    // Text left over after the kind makes the whole value invalid.
    if (pos != text.size()) return std::nullopt;
    DateTime d = DateTime::FromFields(f, kind);
    d.ticks += fraction;
    return d;
}

}  // namespace Engine::Json
