#pragma once
// The dependency table and the reader of its text form ("ABDT"). Both forms stop at the first damaged
// record (cut short, a count that is no number, a name index outside the table), keep the records read
// before it and warn once, naming the file and the record.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/bundles/AssetBundleData.h"
#include "data/bundles/AssetBundlePathResolver.h"

namespace Zeph {

class AssetBundleDataReader {
public:
    // `source` names the file in the warning about damage.
    explicit AssetBundleDataReader(std::string source = std::string(AssetBundlePathResolver::DependFileName))
        : source_(std::move(source)) {}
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

    // Keyed by views of the records' own names, which saves copying each name into the table (tens of
    // thousands of them); a record replaced under its full name stays alive below for the views into it.
    std::unordered_map<std::string_view, std::shared_ptr<AssetBundleData>> infoMap;
    std::unordered_map<std::string_view, const std::string*> shortName2FullName;

protected:
    // The first record with a short name keeps it; a later record with the same full name replaces the
    // earlier one.
    void Add(std::shared_ptr<AssetBundleData> record);
    // `where`: the record (or name) at which reading stopped, and its place in the file.
    void ReportDamage(const std::string& where, std::string_view what, size_t kept) const;

private:
    std::string source_;
    std::vector<std::shared_ptr<AssetBundleData>> replaced_;
};

}  // namespace Zeph
