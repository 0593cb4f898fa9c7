#pragma once
// A stored object tree (".template") or a scene file (".scene": {"objects": [trees]}), kept as parsed JSON.
//
// An object tree:
//   {"name": "Panel", "active": true, "tag": "UI", "layer": 5,
//    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "components": [{"class": "AudioSource", "enabled": true,
//                    "fields": {"volume": 0.5, "clip": {"asset": "Sounds/click.wav"},
//                               "target": {"ref": "Child/Grandchild"}}}],
//    "children": [ ...object trees... ]}
// References name an object of the same tree by its path of names from the tree's root ("" is the root);
// a component reference takes the first component of the field's type on that object.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Result.h"

namespace Engine {

class TemplateAsset final : public Asset {
public:
    TemplateAsset(std::string path, AssetKind kind, nlohmann::json root)
        : Asset(std::move(path), kind), root_(std::move(root)) {}

    static Result<std::shared_ptr<Asset>> DecodeTemplate(const std::string& path, std::vector<uint8_t> bytes);
    static Result<std::shared_ptr<Asset>> DecodeScene(const std::string& path, std::vector<uint8_t> bytes);

    const nlohmann::json& Root() const { return root_; }
    // Keeps an asset its copies refer to alive as long as the template: the source it came from (a
    // bundle) may close after the first copy, and a later copy must still find it.
    void Hold(const std::shared_ptr<Asset>& asset) const { held_.try_emplace(asset->Path(), asset); }

private:
    nlohmann::json root_;
    mutable std::unordered_map<std::string, std::shared_ptr<Asset>> held_;
};

}  // namespace Engine
