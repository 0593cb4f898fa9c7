#pragma once
// The sample's system menu opened through the panel service, with a gamepad connected and keyboard and
// mouse the active device. The collection pages are stand-ins (plain menu pages on the sample's tab
// buttons), so the menu's own rules can be seen without them.

#include <string>

#include <nlohmann/json.hpp>

#include "core/tasks/TimerService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/TemplateAsset.h"
#include "screens/system/UISystem.h"
#include "ui/tabs/TabFixture.h"

namespace SystemTest {

using namespace Zeph;

class SystemFixture : public UITest::TabFixture {
protected:
    SystemFixture() {
        if (!booted) return;
        const auto info = ResourceMgr::LoadSync("Templates/UI/UISystem.template");
        auto asset = info ? std::dynamic_pointer_cast<Engine::TemplateAsset>(info->mainObject()) : nullptr;
        if (asset) sample = asset->Root();
    }

    // The sample's menu with a stand-in page for each collection tab.
    void CacheWithCollectionPages() {
        nlohmann::json tree = sample;
        for (auto& child : tree["children"])
            if (child["name"] == "scale")
                for (const char* tab : {"tabRole", "tabCard", "tabIllustration"})
                    child["children"].push_back(
                        {{"name", std::string("page_") + tab},
                         {"active", false},
                         {"components",
                          {{{"class", "Zeph.UISystemChild"},
                            {"fields", {{"btn", {{"ref", std::string("scale/tabs/") + tab}}}}}}}}});
        Cache(UIName::UISystem, tree);
    }
    static void Unlock(bool role, bool card, bool illustration) {
        SystemSave& save = SaveService::SystemSave();
        save.OpenUIRole = role;
        save.OpenUICard = card;
        save.OpenUIIllustration = illustration;
    }
    void SetUp() override {
        TabFixture::SetUp();
        ASSERT_FALSE(sample.is_null()) << "the sample has no system menu";
    }
    UISystem& OpenMenu() {
        auto* menu = dynamic_cast<UISystem*>(&Open(UIName::UISystem));
        if (!menu) throw std::runtime_error("the menu template has no UISystem");
        engine->Step(30);
        return *menu;
    }
    Engine::SceneObject* Tab(UISystem& menu, const std::string& name) const {
        Engine::Transform* t = menu.GetTransform().Find("scale/tabs/" + name);
        return t ? &t->GetSceneObject() : nullptr;
    }

    nlohmann::json sample;
};

}  // namespace SystemTest
