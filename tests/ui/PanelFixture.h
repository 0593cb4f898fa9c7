#pragma once
// The sample package booted up to its logo, which is closed again so that nothing else opens: the
// panel service stands with its real root, mask and templates. Templates a test makes itself go into
// the service's cache under a panel name, as a loaded one would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/startup/ZephConfig.h"
#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "support/BootPastLogo.h"
#include "ui/UIBase.h"
#include "ui/UIService.h"

namespace UITest {

using namespace Zeph;

class PanelFixture : public DataTest::TableFixture {
protected:
    PanelFixture() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        booted = EngineTest::BootPastLogo(*engine);
        engine->Step();
        log.clear();
    }
    ~PanelFixture() override {
        Engine::Time::SetTimeScale(1);
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
    }
    void SetUp() override { ASSERT_TRUE(booted) << "the sample package did not reach its logo"; }

    static UIService& Service() { return *UIService::sInstance; }
    static UIBase& Open(UIName name) {
        UIBase* panel = Service().OpenUI(name);
        EXPECT_TRUE(panel) << UINameText(name);
        if (!panel) throw std::runtime_error("no panel " + UINameText(name));
        return *panel;
    }
    static int Depth(const UIBase& panel) { return panel.GetSceneObject().GetComponent<Engine::UIPanel>()->Depth(); }
    static std::string Layer(const UIBase& panel) { return panel.GetTransform().Parent()->GetSceneObject().Name(); }
    // Live objects of that name, as a frame's end leaves them.
    int Copies(const std::string& name) {
        int n = 0;
        for (UIBase* panel : engine->GetWorld().FindObjectsOfType<UIBase>()) n += panel->GetSceneObject().Name() == name;
        return n;
    }
    // A template held under the name, as if loaded from the package.
    static void Cache(UIName name, nlohmann::json tree) {
        Service().CacheUI[name] = std::make_shared<Engine::TemplateAsset>("test/" + UINameText(name) + ".template",
                                                                          Engine::AssetKind::Template, std::move(tree));
    }
    static nlohmann::json PanelTree(int formMode, int depth, nlohmann::json fields = nlohmann::json::object(),
                                    nlohmann::json children = nlohmann::json::array()) {
        fields["FormMode"] = formMode;
        fields["depth"] = depth;
        return {{"name", "Panel"},
                {"components", {{{"class", "Zeph.UIBase"}, {"fields", fields}}, {{"class", "UIPanel"}}}},
                {"children", children}};
    }
    bool LoggedContaining(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const auto& e) { return e.text.find(part) != std::string::npos; });
    }

    bool booted = false;
};

}  // namespace UITest
