#pragma once
// The subtitle screen's template of the sample package without its screen: the canvas with the
// character box "Box" and the single text "englishText", under the UI root, driven directly.

#include <string>

#include "core/startup/ZephConfig.h"
#include "data/bundles/ResourceMgr.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "screens/text/UIText.h"
#include "ui/PanelFixture.h"
#include "ui/text/EveryWord.h"
#include "ui/text/screen/ScreenCanvasBox.h"
#include "ui/text/screen/ScreenCanvasText.h"

namespace ScreenTextTest {

using namespace Zeph;

class ScreenTextFixture : public UITest::PanelFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScreenTextFixture() {
        ZephConfig::uiTextPos = Engine::Vector3::Zero();
        if (!booted) return;
        root = ResourceMgr::GetSceneObject("Templates/UI/UIText.template",
                                           &Service().UiRoot()->GetTransform(), "Texts", false);
        if (!root) return;
        if (UIText* screen = root->GetComponent<UIText>()) engine->GetWorld().DestroyImmediate(*screen);
        root->SetActive(true);
        box = root->GetTransform().Find("Box")->GetSceneObject().GetComponent<ScreenCanvasBox>();
        single = root->GetTransform().Find("englishText")->GetSceneObject().GetComponent<ScreenCanvasText>();
    }
    ~ScreenTextFixture() override {
        ZephConfig::uiTextPos = Engine::Vector3::Zero();
        if (SaveService::sInstance) SaveService::Language(ELanguageName::简体中文);
    }
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_TRUE(box && single) << "the template has its two text boxes";
    }

    void Frame(int frames = 1) { engine->Step(frames, kFrame); }
    // The grid cell a character object sits in.
    static Engine::Transform& CellOf(const EveryWord& word) { return *word.GetTransform().Parent(); }

    Engine::SceneObject* root = nullptr;
    ScreenCanvasBox* box = nullptr;
    ScreenCanvasText* single = nullptr;
};

}  // namespace ScreenTextTest
