#include "data/bundles/AssetBundleDataBinaryReader.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/ByteReader.h"

namespace Zeph {

namespace {

using Engine::Nrbf::ByteReader;

// Little-endian integers and length-prefixed strings, every read checked against the end.
std::optional<int32_t> Int32(ByteReader& in) {
    int32_t value = 0;
    if (!in.Read(value)) return std::nullopt;
    return value;
}

std::optional<std::string> String(ByteReader& in) {
    std::string_view text;
    if (!in.String(text)) return std::nullopt;
    return std::string(text);
}

// A name by its index in the name table.
const std::string* Name(const std::vector<std::string>& names, std::optional<int32_t> index) {
    if (!index || *index < 0 || static_cast<size_t>(*index) >= names.size()) return nullptr;
    return &names[static_cast<size_t>(*index)];
}

std::shared_ptr<AssetBundleData> ReadRecord(ByteReader& in, const std::vector<std::string>& names) {
    auto record = std::make_shared<AssetBundleData>();
    auto debugName = String(in);
    const std::string* fullName = debugName ? Name(names, Int32(in)) : nullptr;
    auto shortName = fullName ? String(in) : std::nullopt;
    auto hash = shortName ? String(in) : std::nullopt;
    const auto kind = hash ? Int32(in) : std::nullopt;
    const auto count = kind ? Int32(in) : std::nullopt;
    if (!count || *count < 0 || static_cast<size_t>(*count) > in.Remaining() / 4) return nullptr;
    record->debugName = std::move(*debugName);
    record->fullName = *fullName;
    record->shortName = std::move(*shortName);
    record->hash = std::move(*hash);
    record->compositeType = static_cast<AssetBundleExportType>(*kind);
    record->dependencies.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        const std::string* dependency = Name(names, Int32(in));
        if (!dependency) return nullptr;
        record->dependencies.push_back(*dependency);
    }
    return record;
}

}  // namespace

void AssetBundleDataBinaryReader::Read(std::span<const uint8_t> data) {
    if (data.size() < 4 || std::memcmp(data.data(), "ABDB", 4) != 0) return;
    ByteReader in(data);
    in.Skip(4);
    const auto count = Int32(in);
    // Every name takes at least its length byte, so a larger count cannot be whole.
    if (!count || *count < 0 || static_cast<size_t>(*count) > in.Remaining()) return;
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        auto name = String(in);
        if (!name) return;
        names.push_back(std::move(*name));
    }
    while (in.Remaining() > 0) {
        auto record = ReadRecord(in, names);
        if (!record) return;
        Add(std::move(record));
    }
}

}  // namespace Zeph
