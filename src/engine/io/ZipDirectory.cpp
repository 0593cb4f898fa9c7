/*
 * Finds a zip's central directory from the end of the file backwards and turns it into entries and
 * their names. Locate reads the tail, finds the end record and checks where it places the
 * directory; ParseEntries walks the records there, and BoundEntries then limits how far each
 * entry's data may reach, which needs every header offset to be known. The tail is kept between
 * these steps, so a directory that already lies in it is parsed without a second read. A check
 * that fails gives up the whole directory with the same error.
 */
#include "engine/io/ZipDirectory.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kEntrySignature = 0x02014b50;
constexpr uint64_t kEndSize = 22;
constexpr uint64_t kMaxComment = 0xFFFF;
constexpr uint64_t kEntrySize = 46;
// Most archives end with their directory record and no comment; this much of the tail is read first,
// and usually holds the whole directory of a small bundle too.
constexpr uint64_t kFirstTail = 4096;

// Reads a little-endian number of up to 8 bytes, highest byte first: 50 4b 05 06 gives 0x06054b50.
// It checks no bounds, so callers make sure the bytes are there.
uint64_t Le(const uint8_t* at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

Error Damaged() {
    return Error{"the zip directory cannot be read"};
}

// The end of the file, read first into `first` and, when the end record is not in there, into `large`.
struct Tail {
    std::array<uint8_t, kFirstTail> first;
    std::vector<uint8_t> large;
    // Views whichever buffer was filled, so a Tail must stay in place: a copy's view would still
    // point into the original.
    std::span<const uint8_t> bytes;
    uint64_t start = 0;  // its offset in the file
};

// The end record's place in the tail, the last one found; npos when there is none.
size_t FindEnd(std::span<const uint8_t> tail) {
    if (tail.size() < kEndSize) return std::string::npos;
    // Starts at the last place where a whole 22-byte record fits, so the fields after a match can
    // be read unchecked; the size test above keeps the subtraction from wrapping.
    for (size_t at = tail.size() - kEndSize + 1; at-- > 0;)
        if (Le(&tail[at], 4) == kEndSignature) return at;
    return std::string::npos;
}

bool ReadTail(const ZipReadAt& read, uint64_t size, uint64_t length, Tail& tail) {
    length = std::min(size, length);
    uint8_t* into = tail.first.data();
    if (length > tail.first.size()) {
        tail.large.resize(static_cast<size_t>(length));
        into = tail.large.data();
    }
    tail.bytes = {into, static_cast<size_t>(length)};
    tail.start = size - length;
    return read(tail.start, tail.bytes.size(), into);
}

struct Location {
    uint64_t count = 0;
    uint64_t offset = 0;
    uint64_t length = 0;
    uint64_t end = 0;  // where the end records start: the directory lies before them
};

Result<Location> Locate(const ZipReadAt& read, uint64_t size, Tail& tail) {
    if (size < kEndSize || !ReadTail(read, size, kFirstTail, tail)) return Damaged();
    size_t end = FindEnd(tail.bytes);
    // A long comment can push the record out of the first tail. The second read covers 22 + 65535
    // = 65557 bytes, the farthest from the end that a record can start; a file of at most 4096
    // bytes has already been searched in full.
    if (end == std::string::npos && size > kFirstTail) {
        if (!ReadTail(read, size, kEndSize + kMaxComment, tail)) return Damaged();
        end = FindEnd(tail.bytes);
    }
    if (end == std::string::npos) return Damaged();
    const uint8_t* record = &tail.bytes[end];
    Location where{Le(record + 10, 2), Le(record + 16, 4), Le(record + 12, 4), tail.start + end};
    // A field of all ones means its value did not fit; one is enough for all three to come from
    // the larger record.
    if (where.count == 0xFFFF || where.length == 0xFFFFFFFF || where.offset == 0xFFFFFFFF) {
        // Zip64: the locator right before the end record points at the larger end record.
        uint8_t locator[20], large[56];
        if (where.end < 20 || !read(where.end - 20, 20, locator) || Le(locator, 4) != kZip64LocatorSignature)
            return Damaged();
        const uint64_t largeAt = Le(locator + 8, 8);
        // The larger record must fit wholly before the locator. Comparing first and subtracting
        // after keeps a huge offset from overflowing.
        if (largeAt > where.end - 20 || where.end - 20 - largeAt < 56 || !read(largeAt, 56, large) ||
            Le(large, 4) != kZip64EndSignature)
            return Damaged();
        where = {Le(large + 32, 8), Le(large + 48, 8), Le(large + 40, 8), largeAt};
    }
    // The directory must end by the start of the end records, and an entry takes at least 46
    // bytes, so 100 bytes can hold no more than 2. This bounds what the later steps allocate for a
    // declared count or length.
    if (where.offset > where.end || where.length > where.end - where.offset ||
        where.count > where.length / kEntrySize)
        return Damaged();
    return where;
}

// Sizes and offset that did not fit their fields come from the zip64 extra field, in this order.
bool ReadZip64Extra(std::span<const uint8_t> extra, ZipDirectoryEntry& entry) {
    const bool needSize = entry.size == 0xFFFFFFFF, needPacked = entry.packedSize == 0xFFFFFFFF,
               needOffset = entry.headerOffset == 0xFFFFFFFF;
    if (!needSize && !needPacked && !needOffset) return true;
    // The extra field is a run of blocks, each a 2-byte id, a 2-byte length and that many bytes;
    // other ids are skipped.
    for (size_t at = 0; at + 4 <= extra.size();) {
        const uint64_t id = Le(&extra[at], 2), length = Le(&extra[at + 2], 2);
        if (length > extra.size() - at - 4) return false;
        if (id == 0x0001) {
            std::span<const uint8_t> field = extra.subspan(at + 4, static_cast<size_t>(length));
            for (auto [need, value] :
                 {std::pair{needSize, &entry.size}, std::pair{needPacked, &entry.packedSize},
                  std::pair{needOffset, &entry.headerOffset}}) {
                // The block holds only the values that did not fit: when just the size and offset
                // are needed, the first 8 bytes are the size and the next 8 the offset.
                if (!need) continue;
                if (field.size() < 8) return false;
                *value = Le(field.data(), 8);
                field = field.subspan(8);
            }
            return true;
        }
        at += 4 + static_cast<size_t>(length);
    }
    return false;
}

Result<ZipDirectory> ParseEntries(std::span<const uint8_t> directory, uint64_t count) {
    ZipDirectory parsed;
    auto& entries = parsed.entries;
    entries.reserve(static_cast<size_t>(count));
    parsed.names.reserve(static_cast<size_t>(count));
    for (size_t at = 0; entries.size() < count;) {
        if (directory.size() - at < kEntrySize || Le(&directory[at], 4) != kEntrySignature) return Damaged();
        const uint8_t* record = &directory[at];
        const size_t nameLength = Le(record + 28, 2), extraLength = Le(record + 30, 2),
                     commentLength = Le(record + 32, 2);
        if (directory.size() - at - kEntrySize < nameLength + extraLength + commentLength) return Damaged();
        ZipDirectoryEntry& entry = entries.emplace_back();
        entry.flags = static_cast<uint16_t>(Le(record + 8, 2));
        entry.method = static_cast<uint16_t>(Le(record + 10, 2));
        entry.crc = static_cast<uint32_t>(Le(record + 16, 4));
        entry.packedSize = Le(record + 20, 4);
        entry.size = Le(record + 24, 4);
        entry.headerOffset = Le(record + 42, 4);
        // Unix mode bits sit in the high half of the attributes of entries made on Unix.
        constexpr uint64_t kUnix = 3, kTypeMask = 0170000, kLink = 0120000;
        entry.link = Le(record + 5, 1) == kUnix && ((Le(record + 38, 4) >> 16) & kTypeMask) == kLink;
        const auto* name = reinterpret_cast<const char*>(record + kEntrySize);
        std::string& entryName = parsed.names.emplace_back(name, nameLength);
        // Noted before the NULs are replaced, since the changed name no longer shows it and may
        // equal another entry's real name.
        entry.nulInName = entryName.find('\0') != std::string::npos;
        if (entry.nulInName) std::replace(entryName.begin(), entryName.end(), '\0', ' ');
        if (!ReadZip64Extra(directory.subspan(at + kEntrySize + nameLength, extraLength), entry))
            return Damaged();
        at += kEntrySize + nameLength + extraLength + commentLength;
    }
    return parsed;
}

// Each entry may reach up to the nearest header after its own, or the directory.
void BoundEntries(std::vector<ZipDirectoryEntry>& entries, uint64_t directoryOffset) {
    if (entries.size() == 1) {
        entries.front().dataLimit = directoryOffset;
        return;
    }
    std::vector<uint64_t> headers;
    headers.reserve(entries.size());
    for (const auto& entry : entries) headers.push_back(entry.headerOffset);
    std::sort(headers.begin(), headers.end());
    for (auto& entry : entries) {
        // With headers at 0, 100, 100 and 300 and the directory at 500, the limits are 100, 100,
        // 100 and 500: the two that share an offset get no room at all. A header past the
        // directory gets a limit below its own offset.
        const auto [first, last] = std::equal_range(headers.begin(), headers.end(), entry.headerOffset);
        if (last - first > 1)
            entry.dataLimit = entry.headerOffset;
        else
            entry.dataLimit = last == headers.end() ? directoryOffset : std::min(*last, directoryOffset);
    }
}

}  // namespace

Result<ZipDirectory> ReadZipDirectory(const ZipReadAt& read, uint64_t size) {
    Tail tail;
    auto where = Locate(read, size, tail);
    if (!where) return Error{where.error()};
    std::span<const uint8_t> directory;
    std::vector<uint8_t> separate;
    // Locate has checked that the directory ends before the end record, which is in the tail, so a
    // directory that starts in the tail is there in full.
    if (where->offset >= tail.start) {
        directory = tail.bytes.subspan(static_cast<size_t>(where->offset - tail.start),
                                       static_cast<size_t>(where->length));
    } else {
        separate.resize(static_cast<size_t>(where->length));
        if (!read(where->offset, separate.size(), separate.data())) return Damaged();
        directory = separate;
    }
    auto parsed = ParseEntries(directory, where->count);
    if (!parsed) return parsed;
    BoundEntries(parsed->entries, where->offset);
    return parsed;
}

}  // namespace Engine
