/*
 * Parses the binary dependency data: a four-byte "ABDB" mark, a counted name table, then records
 * up to the end of the data. Read walks one ByteCursor through all three, and ReadRecord resolves
 * name indexes against the table, so the table must be complete before the first record. A failed
 * read comes back as an empty optional or a null pointer and ends the reading, while records
 * already passed to Add stay.
 */
#include "data/AssetBundleDataBinaryReader.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace Zeph {

namespace {

// Little-endian integers and length-prefixed strings, every read checked against the end.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> data) : data_(data) {}

    bool AtEnd() const { return at_ == data_.size(); }
    size_t Remaining() const { return data_.size() - at_; }
    // Not checked here: the caller must know that many bytes remain, or Remaining() would wrap
    // round to a huge value.
    void Skip(size_t count) { at_ += count; }

    std::optional<int32_t> Int32() {
        if (Remaining() < 4) return std::nullopt;
        uint32_t value = 0;
        // Starts at the highest byte, so 2C 01 00 00 gives 0x012C, which is 300.
        for (int i = 3; i >= 0; --i) value = (value << 8) | data_[at_ + i];
        at_ += 4;
        return static_cast<int32_t>(value);
    }

    // The byte count comes in groups of 7 bits, lowest first, the high bit set on all but the last.
    std::optional<std::string> String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // A fifth byte (shift 28) is the last one accepted; a shift of 35 would exceed the 32
            // bits of length.
            if (shift > 28 || AtEnd()) return std::nullopt;
            const uint8_t b = data_[at_++];
            // AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > Remaining()) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(data_.data() + at_), length);
        at_ += length;
        return text;
    }

private:
    std::span<const uint8_t> data_;
    size_t at_ = 0;
};

// A name by its index in the name table.
const std::string* Name(const std::vector<std::string>& names, std::optional<int32_t> index) {
    if (!index || *index < 0 || static_cast<size_t>(*index) >= names.size()) return nullptr;
    return &names[static_cast<size_t>(*index)];
}

std::shared_ptr<AssetBundleData> ReadRecord(ByteCursor& in, const std::vector<std::string>& names) {
    auto record = std::make_shared<AssetBundleData>();
    auto debugName = in.String();
    // From here each read runs only if the one before succeeded, so the first failure leaves count
    // empty and one test covers them all.
    const std::string* fullName = debugName ? Name(names, in.Int32()) : nullptr;
    auto shortName = fullName ? in.String() : std::nullopt;
    auto hash = shortName ? in.String() : std::nullopt;
    const auto kind = hash ? in.Int32() : std::nullopt;
    const auto count = kind ? in.Int32() : std::nullopt;
    // A dependency is a four-byte index, so 10 remaining bytes allow at most 2; testing this first
    // keeps a damaged count from reserving huge memory.
    if (!count || *count < 0 || static_cast<size_t>(*count) > in.Remaining() / 4) return nullptr;
    record->debugName = std::move(*debugName);
    record->fullName = *fullName;
    record->shortName = std::move(*shortName);
    record->hash = std::move(*hash);
    record->compositeType = static_cast<AssetBundleExportType>(*kind);
    record->dependencies.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        const std::string* dependency = Name(names, in.Int32());
        if (!dependency) return nullptr;
        record->dependencies.push_back(*dependency);
    }
    return record;
}

}  // namespace

void AssetBundleDataBinaryReader::Read(std::span<const uint8_t> data) {
    if (data.size() < 4 || std::memcmp(data.data(), "ABDB", 4) != 0) return;
    ByteCursor in(data);
    in.Skip(4);
    const auto count = in.Int32();
    // Every name takes at least its length byte, so a larger count cannot be whole.
    if (!count || *count < 0 || static_cast<size_t>(*count) > in.Remaining()) return;
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        auto name = in.String();
        if (!name) return;
        names.push_back(std::move(*name));
    }
    while (!in.AtEnd()) {
        auto record = ReadRecord(in, names);
        if (!record) return;
        Add(std::move(record));
    }
}

}  // namespace Zeph
