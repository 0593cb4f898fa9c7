/*
 * Checks that a file is a font and pulls out its family name, then keeps the bytes unchanged in a
 * Font. Decode walks the table directory to the naming table, and FamilyName picks a record from
 * it. Both read through BigEndian, so a wrong offset gives an empty answer instead of a read past
 * the end.
 */
#include "engine/assets/Font.h"

#include <optional>
#include <span>

#include "engine/core/Utf8.h"

namespace Engine {

namespace {

// Big-endian reads that answer nothing past the end.
class BigEndian {
public:
    explicit BigEndian(std::span<const uint8_t> data) : data_(data) {}
    std::optional<uint32_t> U16(size_t at) const {
        if (at + 2 > data_.size()) return std::nullopt;
        return uint32_t{data_[at]} << 8 | data_[at + 1];
    }
    std::optional<uint32_t> U32(size_t at) const {
        const auto high = U16(at), low = U16(at + 2);
        if (!high || !low) return std::nullopt;
        return *high << 16 | *low;
    }
    std::span<const uint8_t> Slice(size_t at, size_t length) const {
        // Compares the length with what is left instead of adding it to the start, so the sum
        // cannot overflow.
        return at <= data_.size() && length <= data_.size() - at ? data_.subspan(at, length)
                                                                 : std::span<const uint8_t>();
    }

private:
    std::span<const uint8_t> data_;
};

// Packs four characters the way U32 reads them, so "name" becomes 0x6E616D65. The fifth array
// element is the terminator.
constexpr uint32_t Tag(const char (&t)[5]) {
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}

std::string Utf16BeToUtf8(std::span<const uint8_t> text) {
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        uint32_t c = uint32_t{text[i]} << 8 | text[i + 1];
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < text.size()) {
            const uint32_t low = uint32_t{text[i + 2]} << 8 | text[i + 3];
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600. The extra step of two skips the low half. A half without its partner is
                // passed on as it is.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, c);
    }
    return out;
}

// The family name (name id 1) of the naming table at `at`; Windows and Unicode names are UTF-16, and of
// the Macintosh names only the plain ASCII ones are taken.
std::string FamilyName(const BigEndian& file, size_t at) {
    const auto count = file.U16(at + 2), strings = file.U16(at + 4);
    if (!count || !strings) return {};
    std::string mac;
    for (uint32_t i = 0; i < *count; ++i) {
        // Records of 12 bytes follow a 6-byte header, so record 2 starts at 30 from the table.
        const size_t record = at + 6 + size_t{i} * 12;
        const auto platform = file.U16(record), nameId = file.U16(record + 6), length = file.U16(record + 8),
                   offset = file.U16(record + 10);
        if (!platform || !nameId || !length || !offset || *nameId != 1) continue;
        const auto text = file.Slice(at + *strings + *offset, *length);
        if (text.empty()) continue;
        // The first such name ends the search, while a Macintosh name is held back in case one
        // follows.
        if (*platform == 0 || *platform == 3) return Utf16BeToUtf8(text);
        if (*platform == 1 && mac.empty()) {
            std::string ascii(text.begin(), text.end());
            bool plain = true;
            for (unsigned char c : ascii) plain = plain && c < 0x80;
            if (plain) mac = std::move(ascii);
        }
    }
    return mac;
}

}  // namespace

Result<std::shared_ptr<Asset>> Font::Decode(const std::string& path, std::vector<uint8_t> bytes) {
    const BigEndian file(bytes);
    size_t face = 0;
    if (file.U32(0) == Tag("ttcf")) {
        const auto first = file.U32(12);
        if (!first) return Error{"a font collection without fonts"};
        // The first face's offset comes after the tag, version and font count, 4 bytes each. Table
        // offsets count from the start of the file, so face is not added to them below.
        face = *first;
    }
    const auto version = file.U32(face);
    const auto tables = file.U16(face + 4);
    if (!version || !tables || (*version != 0x00010000 && *version != Tag("OTTO") && *version != Tag("true")))
        return Error{"not a TrueType or OpenType font"};
    std::string family;
    for (uint32_t i = 0; i < *tables; ++i) {
        // The directory starts after a 12-byte header with 16 bytes per table, so in a plain font
        // record 1 is at 28 and its offset field at 36.
        const size_t record = face + 12 + size_t{i} * 16;
        const auto tag = file.U32(record), offset = file.U32(record + 8);
        // The loop runs on after the naming table, so a directory cut short anywhere fails the
        // font.
        if (!tag || !offset) return Error{"a font whose table directory is cut short"};
        if (*tag == Tag("name")) family = FamilyName(file, *offset);
    }
    return std::shared_ptr<Asset>(std::make_shared<Font>(path, std::move(bytes), std::move(family)));
}

}  // namespace Engine
