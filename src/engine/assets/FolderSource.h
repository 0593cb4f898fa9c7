#pragma once
// Assets read from a folder on disk (the packaged folder, a test fixture). Reads stay in the folder
// whatever the path or the links in the folder say.

#include <filesystem>

#include "engine/assets/AssetSource.h"

namespace Engine {

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : root_(std::move(root)) {}
    bool Contains(std::string_view path) const override;
    Result<std::vector<uint8_t>> Read(std::string_view path) const override;
    std::string Describe() const override { return "folder " + root_.string(); }

private:
    std::filesystem::path root_;
};

}  // namespace Engine
