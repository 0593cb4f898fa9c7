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

// A view into the file's bytes, which outlive the reading.
std::optional<std::string_view> String(ByteReader& in) {
    std::string_view text;
    if (!in.String(text)) return std::nullopt;
    return text;
}

constexpr std::string_view kCutShort = "the data ends inside it";

// A name by the index read next; null with the reason when there is none.
const std::string_view* Name(ByteReader& in, const std::vector<std::string_view>& names,
                             std::string_view& damage) {
    const auto index = Int32(in);
    if (!index) {
        damage = kCutShort;
        return nullptr;
    }
    if (*index < 0 || static_cast<size_t>(*index) >= names.size()) {
        damage = "a name index outside the name table";
        return nullptr;
    }
    return &names[static_cast<size_t>(*index)];
}

// One record; null with `damage` saying why it cannot be read whole.
std::shared_ptr<AssetBundleData> ReadRecord(ByteReader& in, const std::vector<std::string_view>& names,
                                            std::string_view& damage) {
    damage = kCutShort;
    const auto debugName = String(in);
    const std::string_view* fullName = debugName ? Name(in, names, damage) : nullptr;
    const auto shortName = fullName ? String(in) : std::nullopt;
    const auto hash = shortName ? String(in) : std::nullopt;
    const auto kind = hash ? Int32(in) : std::nullopt;
    const auto count = kind ? Int32(in) : std::nullopt;
    if (!count) return nullptr;
    if (*count < 0) {
        damage = "a negative dependency count";
        return nullptr;
    }
    if (static_cast<size_t>(*count) > in.Remaining() / 4) return nullptr;
    auto record = std::make_shared<AssetBundleData>();
    record->debugName = *debugName;
    record->fullName = *fullName;
    record->shortName = *shortName;
    record->hash = *hash;
    record->compositeType = static_cast<AssetBundleExportType>(*kind);
    record->dependencies.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        const std::string_view* dependency = Name(in, names, damage);
        if (!dependency) return nullptr;
        record->dependencies.emplace_back(*dependency);
    }
    return record;
}

}  // namespace

void AssetBundleDataBinaryReader::Read(std::span<const uint8_t> data) {
    if (data.size() < 4 || std::memcmp(data.data(), "ABDB", 4) != 0) return;
    ByteReader in(data);
    in.Skip(4);
    // Where a name or record starts, spelled out only when it turns out to be damaged.
    const auto at = [&](size_t offset, const std::string& what) {
        return what + " (byte " + std::to_string(offset) + ")";
    };
    const auto count = Int32(in);
    if (!count || *count < 0) {
        ReportDamage(at(4, "its name count"), count ? "a negative count" : kCutShort, 0);
        return;
    }
    // Views, so a name costs no copy until a record takes it.
    std::vector<std::string_view> names;
    // Every name takes at least its length byte, so a larger count cannot be whole.
    if (static_cast<size_t>(*count) <= in.Remaining()) names.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        const size_t offset = data.size() - in.Remaining();
        auto name = String(in);
        if (!name) {
            ReportDamage(at(offset, "name " + std::to_string(i + 1) + " of " + std::to_string(*count)),
                         kCutShort, 0);
            return;
        }
        names.push_back(*name);
    }
    infoMap.reserve(names.size());
    shortName2FullName.reserve(names.size());
    for (size_t records = 0; in.Remaining() > 0; ++records) {
        const size_t offset = data.size() - in.Remaining();
        std::string_view damage;
        auto record = ReadRecord(in, names, damage);
        if (!record) {
            ReportDamage(at(offset, "record " + std::to_string(records + 1)), damage, records);
            return;
        }
        Add(std::move(record));
    }
}

}  // namespace Zeph
