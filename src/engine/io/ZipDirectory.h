#pragma once
// A zip file's central directory, read once when the archive opens: each entry's name, sizes, checksum
// and where its data lies. Every field is the file's word alone and is checked before use: the records
// must lie inside the file and inside the directory, and an entry's data may only reach as far as the
// next entry's header (or the directory), so no two entries share bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Engine {

struct ZipDirectoryEntry {
    uint64_t size = 0;        // inflated, as declared
    uint64_t packedSize = 0;  // as stored in the file
    uint64_t headerOffset = 0;
    // Where the entry's bytes must end: the next entry's header or the directory. At `headerOffset`
    // itself for an entry whose header another entry claims too.
    uint64_t dataLimit = 0;
    uint32_t crc = 0;
    uint16_t method = 0;
    uint16_t flags = 0;
    bool link = false;  // stored as a symbolic link
    bool nulInName = false;  // its name has NUL bytes, which show as spaces
};

// The entries in directory order, and their names apart from them, in the same order: an archive's list
// of names is then the one it read, with no copy.
struct ZipDirectory {
    std::vector<ZipDirectoryEntry> entries;
    // As stored, except that NUL bytes show as spaces.
    std::vector<std::string> names;
};

// Reads `length` bytes at `offset` of the file; false when they are not all there.
using ZipReadAt = std::function<bool(uint64_t offset, size_t length, uint8_t* into)>;

// The directory of a file of `size` bytes; an error when it cannot be found or does not hold together.
Result<ZipDirectory> ReadZipDirectory(const ZipReadAt& read, uint64_t size);

}  // namespace Engine
