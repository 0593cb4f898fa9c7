/*
 * Looks up a font template under the name of the label's present font, reads a file name out of
 * that template's JSON, and asks the localisation service for that font. Each failed step leaves
 * the label as it was.
 */
#include "ui/text/LanguageLabelFont.h"

#include <string>

#include "data/localisation/LocalizationService.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/UILabel.h"

namespace Zeph {

namespace {

// The file name of the font asset of the template root's label, or "".
std::string FontFileOf(const nlohmann::json& root) {
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return {};
    for (const auto& component : *components) {
        // Read in place: every label's refresh asks, and copies of the values would be made for each.
        if (!component.is_object()) continue;
        const auto cls = component.find("class");
        // The first component of class UILabel decides: if its font entry is incomplete the result
        // is empty, and later labels are not tried.
        if (cls == component.end() || !cls->is_string() || cls->get_ref<const std::string&>() != "UILabel")
            continue;
        const auto fields = component.find("fields");
        if (fields == component.end() || !fields->is_object()) return {};
        const auto font = fields->find("font");
        if (font == fields->end() || !font->is_object()) return {};
        const auto asset = font->find("asset");
        if (asset == font->end() || !asset->is_string()) return {};
        const auto& path = asset->get_ref<const std::string&>();
        // Both slash kinds count, so "fonts/ui/Main.ttf" gives "Main.ttf"; a path without a slash
        // is returned whole.
        const auto slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
    return {};
}

}  // namespace

void UseLanguageLabelFont(Engine::UILabel& label) {
    // The present font's name is the lookup key, so a label without a font has nothing to look up.
    if (!label.GetFont()) return;
    LocalizationService& service = LocalizationService::Instance();
    const auto fontTemplate = service.GetUIFont(std::string(label.GetFont()->Name()));
    if (!fontTemplate || !fontTemplate->Root().is_object()) return;
    const std::string file = FontFileOf(fontTemplate->Root());
    if (file.empty()) return;
    if (auto font = service.GetFont(file)) label.SetFont(std::move(font));
}

}  // namespace Zeph
