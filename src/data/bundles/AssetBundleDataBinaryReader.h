#pragma once
// The reader of the binary form of the dependency file ("ABDB"): a name table, then records that refer
// to bundle names by their index in it.

#include "data/bundles/AssetBundleDataReader.h"

namespace Zeph {

class AssetBundleDataBinaryReader final : public AssetBundleDataReader {
public:
    using AssetBundleDataReader::AssetBundleDataReader;
    void Read(std::span<const uint8_t> data) override;
};

}  // namespace Zeph
