#pragma once
// Tabbed panels opened through the panel service of the sample package, with a gamepad connected and
// keyboard and mouse the active device. Tab buttons are copies of the sample's texture button nested
// into the panel's tree; clicks go through the UI camera at the buttons' places, and each tab switch
// sound is counted as the audio system keeps it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bundles/ResourceMgr.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UIRoot.h"
#include "ui/PanelFixture.h"
#include "ui/tabs/UITabChild.h"
#include "world/AudioSystem.h"

namespace UITest {

class TabFixture : public PanelFixture {
protected:
    TabFixture() {
        if (!booted) return;
        Devices().ConnectGamepad("pad");
        engine->Step();
        ZephConfig::ActiveHandler(false);
        button = ResourceMgr::LoadSync("Templates/UI/TextureButton.template");
    }

    Engine::ScriptedInput& Devices() { return engine->Platform().Script(); }

    // The sample's texture button as a child named `name` at x, its references rewritten to reach into
    // it from the panel's root through `path` (the child's path from there).
    nlohmann::json TextureButton(const std::string& path, const std::string& name, float x,
                                 int btnIndex) const {
        auto asset =
            button ? std::dynamic_pointer_cast<Engine::TemplateAsset>(button->mainObject()) : nullptr;
        if (!asset) throw std::runtime_error("the sample has no texture button");
        nlohmann::json tree = asset->Root();
        Rewrite(tree, path);
        tree["name"] = name;
        tree["position"] = {x, 0, 0};
        for (auto& component : tree["components"])
            if (component["class"] == "Zeph.UITextureButton") component["fields"]["btnIndex"] = btnIndex;
        return tree;
    }

    // A press and release of a mouse button (0 left, 2 middle) at a point of the UI root.
    void ClickAt(float x, float y = 0, int mouseButton = 0) {
        auto* root = Service().UiRoot()->GetComponent<Engine::UIRoot>();
        Devices().MoveMouse(root->UIToScreen({x, y}));
        engine->Step();
        Devices().PressMouseButton(mouseButton);
        engine->Step();
        Devices().ReleaseMouseButton(mouseButton);
        engine->Step();
    }
    // Presses for one frame.
    void Press(const std::vector<Engine::GamepadButton>& buttons,
               const std::vector<Engine::KeyCode>& keys = {}) {
        for (auto b : buttons) Devices().PressButton(b);
        for (auto k : keys) Devices().PressKey(k);
        engine->Step();
        for (auto b : buttons) Devices().ReleaseButton(b);
        for (auto k : keys) Devices().ReleaseKey(k);
        engine->Step();
    }
    static int SwitchSounds() {
        const auto& list = AudioSystem::Get().systemEffectList;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const AudioInfo& a) {
            return a.audioId == UITabChild::kSwitchSound;
        }));
    }

    std::shared_ptr<AssetBundleInfo> button;

private:
    static void Rewrite(nlohmann::json& node, const std::string& path) {
        if (node.is_object()) {
            if (node.contains("ref") && node["ref"].is_string()) {
                const std::string ref = node["ref"];
                node["ref"] = ref.empty() ? path : path + "/" + ref;
            }
            for (auto& [key, value] : node.items()) Rewrite(value, path);
        } else if (node.is_array()) {
            for (auto& value : node) Rewrite(value, path);
        }
    }
};

}  // namespace UITest
