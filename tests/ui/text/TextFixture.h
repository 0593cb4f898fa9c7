#pragma once
// The booted sample package with typewriter texts on objects under its UI root: a dialogue row label
// in the language's dialogue font, character boxes whose characters are labels, and the stepped clock.

#include <memory>
#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "ui/PanelFixture.h"
#include "ui/text/PortraitBox.h"
#include "ui/text/PortraitText.h"
#include "ui/text/WidgetWord.h"

namespace TextTest {

using namespace Zeph;

class TextFixture : public UITest::PanelFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    Engine::SceneObject& UIObject(const std::string& name, Engine::Transform* parent = nullptr) {
        return engine->GetWorld().CreateObject(name, parent ? parent : &Service().UiRoot()->GetTransform());
    }
    static Engine::UILabel& AddLabel(Engine::SceneObject& object) {
        auto& label = object.AddComponent<Engine::UILabel>();
        label.SetFont(LocalizationService::Instance().GetFont(EFontType::Dialog));
        label.SetFontSize(20);
        label.SetDimensions(600, 100);
        return label;
    }
    // A row text on its own label, counting its finishes.
    template <class T>
    T& RowText() {
        Engine::SceneObject& object = UIObject("Row");
        auto& text = object.AddComponent<T>();
        text.uiLabel = &AddLabel(object);
        text.finishAction = [this] { ++finishes; };
        return text;
    }
    // A box whose character template (outside the box) is an object with a label "text" that fades.
    PortraitBox& Box() {
        Engine::SceneObject& character = UIObject("Character");
        character.SetActive(false);
        Engine::SceneObject& text = UIObject("text", &character.GetTransform());
        AddLabel(text).SetDimensions(30, 30);
        text.AddComponent<WidgetWord>();
        auto& box = UIObject("Box").AddComponent<PortraitBox>();
        box.txtTemplate = &character;
        box.finishAction = [this] { ++finishes; };
        return box;
    }
    static Engine::UILabel& LabelOf(const EveryWord& word) {
        return *word.GetSceneObject().GetComponent<Engine::UILabel>();
    }

    void Frame(int frames = 1) { engine->Step(frames); }
    static double Now() { return Engine::Time::TimeSinceStart(); }

    int finishes = 0;
};

}  // namespace TextTest
