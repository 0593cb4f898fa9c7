/*
 * Decodes file bytes into a TemplateAsset holding parsed JSON, or returns the parse error. Object
 * trees inside are not checked here but when they are built.
 */
#include "engine/scene/TemplateAsset.h"

#include <string_view>

#include "engine/json/JsonDocument.h"

namespace Engine {

namespace {
Result<nlohmann::json> Parse(const std::vector<uint8_t>& bytes) {
    return Json::ParseObject(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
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
    // Templates::BuildScene reads "objects" without testing for it, so a scene file lacking the
    // array is refused at decoding.
    if (!json->contains("objects") || !(*json)["objects"].is_array()) return Error{"a scene file needs an \"objects\" array"};
    return std::shared_ptr<Asset>(std::make_shared<TemplateAsset>(path, AssetKind::Scene, std::move(json.value())));
}

}  // namespace Engine
