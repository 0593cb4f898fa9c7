#pragma once
// Loaded assets. Shared by everything that uses them; the asset manager frees those nobody else holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AssetKind {
    Template,
    Scene,
    Texture,
    Sprite,
    Atlas,
    Font,
    BitmapFont,
    AudioClip,
    AnimationClip,
    Material,
    Text,
    Skeleton,
};

const char* AssetKindName(AssetKind kind);

class Asset {
public:
    Asset(std::string path, AssetKind kind) : path_(std::move(path)), kind_(kind) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Path() const { return path_; }
    // The file name without folder and extension.
    std::string_view Name() const;
    AssetKind Kind() const { return kind_; }
    virtual size_t MemorySize() const { return sizeof(*this); }

private:
    std::string path_;
    AssetKind kind_;
};

// Raw bytes (tables, data files, text).
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::vector<uint8_t> bytes) : Asset(std::move(path), AssetKind::Text), bytes_(std::move(bytes)) {}
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    size_t MemorySize() const override { return sizeof(*this) + bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace Engine
