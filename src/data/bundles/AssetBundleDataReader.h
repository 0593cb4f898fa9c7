#pragma once
// The dependency table and the reader of its text form ("ABDT"). Both forms stop at the first damaged
// record (cut short, a count that is no number, a name index outside the table) and keep the records
// read before it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "data/bundles/AssetBundleData.h"

namespace Zeph {

class AssetBundleDataReader {
public:
    AssetBundleDataReader() = default;
    virtual ~AssetBundleDataReader() = default;
    AssetBundleDataReader(const AssetBundleDataReader&) = delete;
    AssetBundleDataReader& operator=(const AssetBundleDataReader&) = delete;

    virtual void Read(std::span<const uint8_t> data);

    // Null for an unknown name.
    std::shared_ptr<AssetBundleData> GetAssetBundleInfo(const std::string& fullName) const;
    const std::string* GetFullName(const std::string& shortName) const;
    std::shared_ptr<AssetBundleData> GetAssetBundleInfoByShortName(const std::string& shortName) const;
    // Resolves every record's dependencies into its dependList, each record once.
    void Analyze();

    std::unordered_map<std::string, std::shared_ptr<AssetBundleData>> infoMap;
    std::unordered_map<std::string, std::string> shortName2FullName;

protected:
    // The first record with a short name keeps it; a later record with the same full name replaces the
    // earlier one.
    void Add(std::shared_ptr<AssetBundleData> record);
};

}  // namespace Zeph
