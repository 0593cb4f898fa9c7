#include "engine/scene/TemplateAsset.h"

namespace Engine {

namespace {
Result<nlohmann::json> Parse(const std::vector<uint8_t>& bytes) {
    auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) return Error{"not valid JSON"};
    if (!json.is_object()) return Error{"the top level is not an object"};
    return json;
}
}  // namespace

Result<std::shared_ptr<Asset>> TemplateAsset::DecodeTemplate(const std::string& path, std::vector<uint8_t> bytes) {
    auto json = Parse(bytes);
    if (!json) return Error{json.error()};
    return std::shared_ptr<Asset>(std::make_shared<TemplateAsset>(path, AssetKind::Template, std::move(json.value())));
}

Result<std::shared_ptr<Asset>> TemplateAsset::DecodeScene(const std::string& path, std::vector<uint8_t> bytes) {
    auto json = Parse(bytes);
    if (!json) return Error{json.error()};
    if (!json->contains("objects") || !(*json)["objects"].is_array()) return Error{"a scene file needs an \"objects\" array"};
    return std::shared_ptr<Asset>(std::make_shared<TemplateAsset>(path, AssetKind::Scene, std::move(json.value())));
}

}  // namespace Engine
