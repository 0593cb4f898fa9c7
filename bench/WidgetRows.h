#pragma once
// The widgets of the UI benches' panels: `count` of them in rows of ten, every other one a sliced sprite
// from "ui.atlas" (one of `sprites` names) with a hit box and a click trigger, the rest labels.

#include <nlohmann/json.hpp>

#include <string>

namespace Bench {

inline nlohmann::json WidgetRows(int count, int sprites, const nlohmann::json& labelFields) {
    using nlohmann::json;
    json children = json::array();
    for (int i = 0; i < count; ++i) {
        json components = json::array();
        if (i % 2 == 0) {
            components.push_back({{"class", "UISprite"},
                                  {"fields", {{"atlas", {{"asset", "ui.atlas"}}}, {"spriteName", "s" + std::to_string(i % sprites)},
                                              {"type", 1}, {"width", 120}, {"height", 40}, {"depth", i}}}});
            components.push_back({{"class", "UIBoxCollider"}});
            components.push_back({{"class", "UIEventTrigger"},
                                  {"fields", {{"onClick", json::array({{{"target", {{"ref", ""}}}, {"method", "UIClick"}}})}}}});
        } else {
            json fields = labelFields;
            fields["text"] = "按钮 " + std::to_string(i);
            fields["depth"] = i;
            components.push_back({{"class", "UILabel"}, {"fields", fields}});
        }
        children.push_back({{"name", "w" + std::to_string(i)}, {"position", {i % 10 * 130, -(i / 10) * 50, 0}}, {"components", components}});
    }
    return children;
}

}  // namespace Bench
