#pragma once
// A panel the service can open without a bundle: a bare panel template of that name put in its cache.

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/scene/TemplateAsset.h"
#include "ui/UIService.h"

namespace UITest {

// formMode: 0 in the scene, 1 fixed, 2 a pop-up.
inline void CachePanel(Zeph::UIName name, int formMode) {
    const nlohmann::json tree = {{"name", Zeph::UINameText(name)},
                                 {"components", {{{"class", "Zeph.UIBase"}, {"fields", {{"FormMode", formMode}}}}}}};
    Zeph::UIService::Instance().CacheUI[name] =
        std::make_shared<Engine::TemplateAsset>("panel.template", Engine::AssetKind::Template, tree);
}

}  // namespace UITest
